#!/usr/bin/env python3
"""Writes the demo world's resource package, demo/res_8_art.zip: a few stand-in
pictures of the title screen (logo, splash, progress bar), drawn here so the
package is a real zip of data files. The output is the same on every run."""
import io
import os
import struct
import sys
import zipfile
import zlib


def png(width, height, pixel):
    """An RGBA PNG; pixel(x, y) gives (r, g, b, a)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")


def rounded_bar(width, height, inner, edge):
    def pixel(x, y):
        border = x < 3 or y < 3 or x >= width - 3 or y >= height - 3
        return edge if border else inner
    return pixel


def logo(x, y):
    # a gold band with a darker rim
    edge = x < 6 or y < 6 or x >= 394 or y >= 154
    return (120, 60, 10, 255) if edge else (240, 190, 60, 255)


def splash(x, y):
    # a red disc on transparency
    dx, dy = x - 128, y - 128
    return (200, 30, 40, 255) if dx * dx + dy * dy < 120 * 120 else (0, 0, 0, 0)


PICTURES = {
    "welcome/logo.png": (400, 160, logo),
    "welcome/sorvel.png": (256, 256, splash),
    "welcome/load_0.png": (560, 46, rounded_bar(560, 46, (40, 30, 20, 255), (200, 170, 110, 255))),
    "welcome/load_1.png": (522, 24, rounded_bar(522, 24, (90, 200, 80, 255), (40, 120, 30, 255))),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "demo", "res_8_art.zip")
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as package:
        for name in sorted(PICTURES):
            width, height, pixel = PICTURES[name]
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            package.writestr(info, png(width, height, pixel))
    with open(out, "wb") as file:
        file.write(buffer.getvalue())
    print(out, len(buffer.getvalue()), "bytes")


if __name__ == "__main__":
    main()
