#!/usr/bin/env python3
"""The pointer's current cursor on $DISPLAY, read through the XFixes extension.

Prints "WIDTH HEIGHT XHOT YHOT NAME" (NAME "-" when the cursor has none) and, given a file
name, writes the cursor's picture there as a PAM file with alpha.
"""
import ctypes
import ctypes.util
import sys


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong),
                ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def main():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes") or "libXfixes.so.3")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cursor_image: cannot open the display")
    image = xfixes.XFixesGetCursorImage(display)
    if not image:
        sys.exit("cursor_image: no cursor image")
    cursor = image.contents
    name = cursor.name.decode() if cursor.name else "-"
    print(cursor.width, cursor.height, cursor.xhot, cursor.yhot, name or "-")
    if len(sys.argv) > 1:
        with open(sys.argv[1], "wb") as out:
            out.write(b"P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n"
                      % (cursor.width, cursor.height))
            for i in range(cursor.width * cursor.height):
                argb = cursor.pixels[i] & 0xFFFFFFFF
                out.write(bytes(((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24)))


if __name__ == "__main__":
    main()
