#!/usr/bin/env python3
"""Draws the page's icons (icon-192.png, icon-512.png) into OUT: the red and the blue charge tied
by a string over a bead, on the game's night blue. Plain Python, no imaging library.

  make_icons.py OUT
"""
import math
import os
import struct
import sys
import zlib


def png(path, size, pixels):
    rows = b"".join(b"\x00" + bytes(pixels[y * size * 4:(y + 1) * size * 4]) for y in range(size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def draw(size):
    back = (20, 20, 43)
    shapes = [  # (kind, centre x, centre y, radius or half width, colour), in units of the icon
        ("line", 0.30, 0.62, 0.70, 0.38, 0.025, (230, 220, 170)),
        ("disc", 0.50, 0.50, 0.07, (250, 210, 80)),
        ("disc", 0.30, 0.62, 0.15, (230, 70, 70)),
        ("disc", 0.70, 0.38, 0.15, (70, 120, 235)),
    ]
    px = bytearray(size * size * 4)
    for y in range(size):
        for x in range(size):
            u, v = (x + 0.5) / size, (y + 0.5) / size
            col = list(back)
            for s in shapes:
                if s[0] == "disc":
                    d = math.hypot(u - s[1], v - s[2]) - s[3]
                    colour = s[4]
                else:
                    ax, ay, bx, by, w, colour = s[1:]
                    t = max(0.0, min(1.0, ((u - ax) * (bx - ax) + (v - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
                    d = math.hypot(u - (ax + t * (bx - ax)), v - (ay + t * (by - ay))) - w
                a = max(0.0, min(1.0, 0.5 - d * size))
                col = [c * (1 - a) + n * a for c, n in zip(col, colour)]
            px[(y * size + x) * 4:(y * size + x) * 4 + 4] = bytes([int(c + 0.5) for c in col] + [255])
    return px


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    os.makedirs(sys.argv[1], exist_ok=True)
    for size in (192, 512):
        png(os.path.join(sys.argv[1], "icon-%d.png" % size), size, draw(size))


if __name__ == "__main__":
    main()
