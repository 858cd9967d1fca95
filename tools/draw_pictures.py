#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the editor's pictures as 32x32, 16-colour XPM sources (resources/*.xpm), and the
application icon as PNG files in the sizes a desktop uses (resources/icons/).

The four toolbar pictures sit on silver, which the editor draws transparent; the application
icon shows green digits on black. Larger icons repeat each pixel of the 32x32 drawing 2, 4 or
8 times, so they stay as sharp as the original; the 48-pixel icon puts the drawing in the
middle of a black square, since 1.5 pixels cannot be drawn cleanly. Run it again after
changing a drawing.
"""
import math
import pathlib
import struct
import zlib

PALETTE = {
    "k": "#000000", "m": "#800000", "g": "#008000", "o": "#808000",
    "n": "#000080", "p": "#800080", "t": "#008080", "s": "#C0C0C0",
    "d": "#808080", "r": "#FF0000", "l": "#00FF00", "y": "#FFFF00",
    "b": "#0000FF", "f": "#FF00FF", "a": "#00FFFF", "w": "#FFFFFF",
}
SIZE = 32


def canvas(fill="s"):
    return [[fill] * SIZE for _ in range(SIZE)]


def put(c, x, y, colour):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        c[y][x] = colour


def rect(c, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(c, x, y, colour)


def polygon(c, points, colour):
    ys = [p[1] for p in points]
    for y in range(min(ys), max(ys) + 1):
        xs = []
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 <= y < y1) or (y1 <= y < y0):
                xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for a, b in zip(xs[::2], xs[1::2]):
            for x in range(math.ceil(a), math.floor(b) + 1):
                put(c, x, y, colour)


def outline(c, points, colour):
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            put(c, round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)


def emblem(c, cx, cy):
    """Our own emblem: a red ring around a yellow four-pointed star."""
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x - cx, y - cy)
            if d <= 7.2:
                put(c, x, y, "r" if d > 5.2 else "m")
    star = [(cx, cy - 5), (cx + 1, cy - 1), (cx + 5, cy), (cx + 1, cy + 1),
            (cx, cy + 5), (cx - 1, cy + 1), (cx - 5, cy), (cx - 1, cy - 1)]
    polygon(c, star, "y")


def open_folder_with_arrow(c):
    # The curved arrow, from the upper left down into the folder.
    for i in range(40):
        t = math.pi * (1.0 - i / 39 * 0.75)
        x, y = 11 + 7 * math.cos(t), 8 - 6 * math.sin(t)
        put(c, round(x), round(y), "k")
        put(c, round(x), round(y) + 1, "k")
    polygon(c, [(13, 6), (19, 6), (16, 10)], "k")
    # The folder: back, tab and the opened front flap.
    rect(c, 2, 10, 18, 20, "o")
    rect(c, 2, 9, 8, 10, "o")
    polygon(c, [(5, 13), (22, 13), (18, 21), (1, 21)], "y")
    outline(c, [(5, 13), (22, 13), (18, 21), (1, 21)], "k")
    outline(c, [(2, 9), (8, 9), (9, 10), (18, 10), (18, 13)], "k")


def floppy(c):
    rect(c, 3, 2, 19, 19, "n")
    outline(c, [(3, 2), (19, 2), (19, 19), (3, 19)], "k")
    rect(c, 7, 2, 15, 7, "s")
    rect(c, 12, 3, 14, 6, "k")
    rect(c, 6, 11, 16, 18, "w")
    for y in (13, 15, 17):
        rect(c, 7, y, 15, y, "d")


GLYPHS = {
    "B": ["1110", "1001", "1001", "1110", "1001", "1001", "1110"],
    "O": ["0110", "1001", "1001", "1001", "1001", "1001", "0110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "0": ["0110", "1001", "1011", "1101", "1001", "0110"],
    "1": ["0010", "0110", "0010", "0010", "0010", "0111"],
}


def text(c, x, y, word, colour, bold=True):
    for letter in word:
        rows = GLYPHS[letter]
        for dy, row in enumerate(rows):
            for dx, bit in enumerate(row):
                if bit == "1":
                    put(c, x + dx, y + dy, colour)
                    if bold:
                        put(c, x + dx + 1, y + dy, colour)
        x += len(rows[0]) + (3 if bold else 1)


def bot_letters(c):
    text(c, 4, 23, "BOT", "k")


def application_icon():
    c = canvas("k")
    pattern = ["010011", "100101", "011010", "101100"]
    for row, digits in enumerate(pattern):
        for col, digit in enumerate(digits):
            text(c, 1 + col * 5, 1 + row * 8, digit, "l" if (row + col) % 3 else "g", bold=False)
    return c


def xpm(name, c):
    used = sorted({p for row in c for p in row})
    lines = [f'"{SIZE} {SIZE} {len(used)} 1",']
    lines += [f'"{k} c {PALETTE[k]}",' for k in used]
    lines += [f'"{"".join(row)}",' for row in c]
    lines[-1] = lines[-1].rstrip(",")
    body = "\n".join(lines)
    return f"/* XPM */\nstatic const char* const {name}_xpm[] = {{\n{body}\n}};\n"


def png(c, size):
    """The picture as a PNG of size x size pixels (size a multiple of 32, or 48)."""
    if size % SIZE == 0:
        scale, margin = size // SIZE, 0
    else:
        scale, margin = 1, (size - SIZE) // 2
    rows = []
    for y in range(size):
        row = bytearray([0])  # no filter
        for x in range(size):
            sx, sy = (x - margin) // scale, (y - margin) // scale
            colour = c[sy][sx] if 0 <= sx < SIZE and 0 <= sy < SIZE else "k"
            row += bytes.fromhex(PALETTE[colour][1:])
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


ICON_SIZES = (32, 48, 64, 128, 256)


def ico(images):
    """A Windows icon file holding the given PNG images, keyed by size."""
    entries, data = b"", b""
    offset = 6 + 16 * len(images)
    for size, image in images.items():
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image),
                               offset + len(data))
        data += image
    return struct.pack("<HHH", 0, 1, len(images)) + entries + data


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "resources"
    pictures = {}
    c = canvas(); emblem(c, 23, 23); open_folder_with_arrow(c); pictures["load_ini"] = c
    c = canvas(); emblem(c, 23, 23); floppy(c); pictures["write_ini"] = c
    c = canvas(); open_folder_with_arrow(c); bot_letters(c); pictures["load_bots"] = c
    c = canvas(); floppy(c); bot_letters(c); pictures["write_bots"] = c
    pictures["zandor"] = application_icon()
    for name, c in pictures.items():
        (out / f"{name}.xpm").write_text(xpm(name, c))
    icons = out / "icons"
    icons.mkdir(exist_ok=True)
    images = {size: png(pictures["zandor"], size) for size in ICON_SIZES}
    for size, image in images.items():
        (icons / f"zandor-{size}.png").write_bytes(image)
    (out / "zandor.ico").write_bytes(ico(images))


if __name__ == "__main__":
    main()
