#!/usr/bin/env python3
"""Prints "X Y" for every place where a patch of one picture appears, pixel for pixel, in another.

find_patch.py SCREEN PICTURE X Y W H: the patch is PICTURE's W x H rectangle at X, Y. The tests
use it where the window system tells no client where its windows are (Wayland)."""
import subprocess
import sys


class Picture:
    """A picture's pixels as rows of RGB bytes, read through ImageMagick."""

    def __init__(self, path, crop=None):
        geometry = ["-crop", crop, "+repage"] if crop else []
        size = subprocess.run(["convert", path, *geometry, "-format", "%w %h", "info:"],
                              check=True, capture_output=True, text=True).stdout.split()
        pixels = subprocess.run(["convert", path, *geometry, "-depth", "8", "rgb:-"],
                                check=True, capture_output=True).stdout
        self.width, self.height = int(size[0]), int(size[1])
        self.bytes = pixels
        self.rows = [pixels[3 * self.width * y:3 * self.width * (y + 1)] for y in range(self.height)]

    def pixel(self, x, y):
        return self.rows[y][3 * x:3 * x + 3]

    def patch(self, x, y, w, h):
        return [row[3 * x:3 * (x + w)] for row in self.rows[y:y + h]]


def find(screen, patch):
    """The top left corners of every place where `patch` (rows of bytes) lies in `screen`."""
    row_bytes = 3 * screen.width
    places = []
    start = screen.bytes.find(patch[0])
    while start >= 0:
        top, left = divmod(start, row_bytes)
        if (left % 3 == 0 and left + len(patch[0]) <= row_bytes and top + len(patch) <= screen.height
                and all(screen.rows[top + i][left:left + len(row)] == row for i, row in enumerate(patch))):
            places.append((left // 3, top))
        start = screen.bytes.find(patch[0], start + 1)
    return places


def main():
    screen, picture, x, y, w, h = sys.argv[1:7]
    for left, top in find(Picture(screen), Picture(picture, f"{w}x{h}+{x}+{y}").rows):
        print(left, top)


if __name__ == "__main__":
    main()
