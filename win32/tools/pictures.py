#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""The program's pictures in the forms a Windows resource takes, at build time, with nothing but
Python's standard library.

  pictures.py bmp IN.png OUT.bmp     a banner or credit strip as a BMP (8 bits with its palette
                                     where the PNG has one, else 24 bits)
  pictures.py ico OUT.ico IN.png...  square icons, one entry per size: up to 48 pixels as
                                     32-bit bitmaps with their mask, which every Windows reads;
                                     larger ones as PNG, which Windows reads since Vista
"""
import struct
import sys
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def fail(message):
    sys.exit("pictures.py: " + message)


class Png:
    """A non-interlaced PNG of 8 bits per sample: greyscale, RGB, palette or RGBA."""

    CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}

    def __init__(self, name):
        with open(name, "rb") as f:
            self.data = f.read()
        if self.data[:8] != PNG_SIGNATURE:
            fail(name + " is not a PNG")
        self.palette = b""
        idat = bytearray()
        pos = 8
        while pos < len(self.data):
            length, kind = struct.unpack(">I4s", self.data[pos : pos + 8])
            body = self.data[pos + 8 : pos + 8 + length]
            if kind == b"IHDR":
                (self.width, self.height, depth, self.colour, _, _, interlace) = struct.unpack(
                    ">IIBBBBB", body
                )
                if depth != 8 or interlace or self.colour not in self.CHANNELS:
                    fail(name + ": only 8-bit, non-interlaced PNGs are read")
            elif kind == b"PLTE":
                self.palette = body
            elif kind == b"IDAT":
                idat += body
            elif kind == b"IEND":
                break
            pos += 12 + length
        self.channels = self.CHANNELS[self.colour]
        self.rows = self._unfilter(zlib.decompress(bytes(idat)))

    def _unfilter(self, raw):
        bpp = self.channels
        stride = self.width * bpp
        rows = []
        previous = bytearray(stride)
        pos = 0
        for _ in range(self.height):
            kind = raw[pos]
            row = bytearray(raw[pos + 1 : pos + 1 + stride])
            pos += 1 + stride
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                up = previous[i]
                if kind == 1:
                    row[i] = (row[i] + left) & 0xFF
                elif kind == 2:
                    row[i] = (row[i] + up) & 0xFF
                elif kind == 3:
                    row[i] = (row[i] + (left + up) // 2) & 0xFF
                elif kind == 4:
                    corner = previous[i - bpp] if i >= bpp else 0
                    estimate = left + up - corner
                    a, b, c = abs(estimate - left), abs(estimate - up), abs(estimate - corner)
                    nearest = left if a <= b and a <= c else up if b <= c else corner
                    row[i] = (row[i] + nearest) & 0xFF
            rows.append(row)
            previous = row
        return rows

    def rgba(self, x, y):
        row = self.rows[y]
        if self.colour == 3:
            i = row[x] * 3
            return self.palette[i], self.palette[i + 1], self.palette[i + 2], 255
        pixel = row[x * self.channels : (x + 1) * self.channels]
        if self.colour == 0:
            return pixel[0], pixel[0], pixel[0], 255
        if self.colour == 4:
            return pixel[0], pixel[0], pixel[0], pixel[1]
        if self.colour == 2:
            return pixel[0], pixel[1], pixel[2], 255
        return tuple(pixel)


def padded(row):
    return bytes(row) + b"\0" * (-len(row) % 4)


def bmp(png):
    """A bottom-up BITMAPINFOHEADER BMP."""
    if png.colour == 3:
        colours = len(png.palette) // 3
        table = b"".join(
            bytes((png.palette[i * 3 + 2], png.palette[i * 3 + 1], png.palette[i * 3], 0))
            for i in range(colours)
        )
        pixels = b"".join(padded(png.rows[y]) for y in reversed(range(png.height)))
        bits = 8
    else:
        colours = 0
        table = b""
        pixels = b"".join(
            padded(b"".join(bytes(png.rgba(x, y)[2::-1]) for x in range(png.width)))
            for y in reversed(range(png.height))
        )
        bits = 24
    header = struct.pack(
        "<IiiHHIIiiII", 40, png.width, png.height, 1, bits, 0, len(pixels), 3780, 3780, colours, 0
    )
    offset = 14 + len(header) + len(table)
    return (
        struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset) + header + table + pixels
    )


def icon_bitmap(png):
    """An icon entry as Windows keeps small icons: a 32-bit DIB of twice the height, the colour
    rows then the AND mask, both bottom-up."""
    colour = b"".join(
        b"".join(bytes((b, g, r, a)) for r, g, b, a in (png.rgba(x, y) for x in range(png.width)))
        for y in reversed(range(png.height))
    )
    mask = bytearray()
    for y in reversed(range(png.height)):
        row = bytearray((png.width + 7) // 8)
        for x in range(png.width):
            if png.rgba(x, y)[3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += padded(row)
    header = struct.pack(
        "<IiiHHIIiiII", 40, png.width, png.height * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0
    )
    return header + colour + bytes(mask)


def ico(names):
    icons = []
    for name in names:
        png = Png(name)
        if png.width != png.height or png.width > 256:
            fail("%s is %dx%d; an icon is square, 256 at most" % (name, png.width, png.height))
        icons.append((png.width, png.data if png.width >= 64 else icon_bitmap(png)))
    icons.sort(key=lambda icon: icon[0])
    out = bytearray(struct.pack("<HHH", 0, 1, len(icons)))
    offset = len(out) + 16 * len(icons)
    for side, data in icons:
        out += struct.pack("<BBBBHHII", side % 256, side % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, data in icons:
        out += data
    return bytes(out)


def main(args):
    if len(args) == 3 and args[0] == "bmp":
        data = bmp(Png(args[1]))
        out = args[2]
    elif len(args) >= 3 and args[0] == "ico":
        data = ico(args[2:])
        out = args[1]
    else:
        fail("usage:\n" + __doc__.split("\n\n")[1])
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(sys.argv[1:])
