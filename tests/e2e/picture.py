# SPDX-License-Identifier: MIT
# Pictures read off the screen: compared, cropped, turned and saved as PNG for a failing test.

import struct
import zlib

from Xlib import X


class Image:
    """An RGB picture, three bytes per pixel, rows top to bottom."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = bytes(rgb)

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i : i + 3])

    def crop(self, x, y, width, height):
        rows = [
            self.rgb[3 * ((y + r) * self.width + x) : 3 * ((y + r) * self.width + x + width)]
            for r in range(height)
        ]
        return Image(width, height, b"".join(rows))

    def mirrored(self):
        """Left to right."""
        return Image(
            self.width,
            self.height,
            b"".join(
                b"".join(self.row(r)[3 * c : 3 * c + 3] for c in reversed(range(self.width)))
                for r in range(self.height)
            ),
        )

    def flipped(self):
        """Top to bottom."""
        return Image(self.width, self.height, b"".join(self.row(r) for r in reversed(range(self.height))))

    def turned_clockwise(self):
        return Image(
            self.height,
            self.width,
            b"".join(
                bytes(self.pixel(c, self.height - 1 - r))
                for c in range(self.width)
                for r in range(self.height)
            ),
        )

    def row(self, r):
        return self.rgb[3 * r * self.width : 3 * (r + 1) * self.width]

    def __eq__(self, other):
        if not isinstance(other, Image):
            return NotImplemented
        return (self.width, self.height, self.rgb) == (other.width, other.height, other.rgb)

    def __hash__(self):
        return hash((self.width, self.height, self.rgb))

    def save_png(self, path):
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        raw = b"".join(b"\0" + self.row(r) for r in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def grab(drawable, x, y, width, height):
    """The pixels of an X drawable, which the test's X server holds as 32-bit BGRX."""
    reply = drawable.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
    data = reply.data
    rgb = bytearray(width * height * 3)
    rgb[0::3] = data[2::4]
    rgb[1::3] = data[1::4]
    rgb[2::3] = data[0::4]
    return Image(width, height, rgb)
