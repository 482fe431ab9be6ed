#!/usr/bin/env python3
"""Prints "X Y" for every place where a patch of one picture appears, pixel for pixel, in another.

find_patch.py SCREEN PICTURE X Y W H: the patch is PICTURE's W x H rectangle at X, Y. The tests
use it where the window system tells no client where its windows are (Wayland)."""
import subprocess
import sys


def rgb(path, crop=None):
    """The picture's size and its pixels as rows of RGB bytes, through ImageMagick."""
    geometry = ["-crop", crop, "+repage"] if crop else []
    size = subprocess.run(["convert", path, *geometry, "-format", "%w %h", "info:"],
                          check=True, capture_output=True, text=True).stdout.split()
    pixels = subprocess.run(["convert", path, *geometry, "-depth", "8", "rgb:-"],
                            check=True, capture_output=True).stdout
    width, height = int(size[0]), int(size[1])
    return width, height, [pixels[3 * width * y:3 * width * (y + 1)] for y in range(height)]


def main():
    screen, picture, x, y, w, h = sys.argv[1:7]
    screen_width, _, screen_rows = rgb(screen)
    _, _, patch = rgb(picture, f"{w}x{h}+{x}+{y}")
    screen_bytes = b"".join(screen_rows)
    row_bytes = 3 * screen_width
    start = screen_bytes.find(patch[0])
    while start >= 0:
        top, left = divmod(start, row_bytes)
        if left % 3 == 0 and left + len(patch[0]) <= row_bytes and all(
                screen_rows[top + i][left:left + len(row)] == row
                for i, row in enumerate(patch) if top + i < len(screen_rows)) and top + len(patch) <= len(screen_rows):
            print(left // 3, top)
        start = screen_bytes.find(patch[0], start + 1)


main()
