#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""Writes a Windows icon file from the program's square PNG icons, one entry per size, each
kept as PNG (which Windows reads in icon files since Vista, and Wine too).

Usage: make_ico.py OUT.ico IN.png...
"""
import struct
import sys


def png_size(data, name):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit("make_ico.py: %s is not a PNG" % name)
    return struct.unpack(">II", data[16:24])


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    images = []
    for name in sys.argv[2:]:
        with open(name, "rb") as f:
            data = f.read()
        width, height = png_size(data, name)
        if width != height or width > 256:
            sys.exit("make_ico.py: %s is %dx%d; an icon is square, 256 at most" % (name, width, height))
        images.append((width, data))
    images.sort(key=lambda image: image[0])

    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))  # reserved, type 1 = icon, count
    offset = len(out) + 16 * len(images)
    for width, data in images:
        side = width % 256  # 0 stands for 256
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, data in images:
        out += data
    with open(sys.argv[1], "wb") as f:
        f.write(out)


main()
