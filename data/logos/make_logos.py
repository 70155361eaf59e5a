#!/usr/bin/env python3
"""Draws the two report logos and writes them as GIF files.

  harnfeld_logo_s.gif  29 x 25   the logo in the report's title row: the blue
                                 roundabout sign with its three white arrows
  Harnfeld.gif        510 x 250  the report's watermark: the same sign and the
                                 name "Harnfeld", in pale colours on a
                                 transparent ground

The report shows the watermark behind its tables. Browsers other than the one
the report's mark-up was written for ignore its opacity filter, so the picture
itself is pale enough to read the tables over it.

Qt reads GIF but cannot write it, so this script writes GIF89a itself: shapes
are sampled 4 x 4 times per pixel at fixed points, the colours reduced to one
palette and the pixels LZW-compressed. The test logos_match_generator runs it
and compares its output with the committed files byte for byte.

Usage: make_logos.py [OUTPUT_FOLDER]   (default: the data folder)
"""

import math
import os
import sys

SAMPLES = 4  # per pixel and axis

WHITE = (255, 255, 255)
SIGN_BLUE = (0, 86, 166)
PALE_BLUE = (206, 222, 240)
PALE_TEXT = (214, 226, 240)

# ---------------------------------------------------------------- shapes
# A shape answers whether a point (in pixels, floats) lies inside it.


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_in, r_out):
    return lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


def arc(cx, cy, r_in, r_out, start, span):
    """Part of a ring from angle start, span degrees counter-clockwise on screen."""

    def inside(x, y):
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        if not r_in * r_in <= d2 <= r_out * r_out:
            return False
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return (a - start) % 360 <= span

    return inside


def triangle(p, q, r):
    def side(a, b, x, y):
        return (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0])

    def inside(x, y):
        s1, s2, s3 = side(p, q, x, y), side(q, r, x, y), side(r, p, x, y)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)

    return inside


def circling_arrows(cx, cy, radius, thickness):
    """Three arrows circling counter-clockwise, as on the roundabout sign."""
    shapes = []
    span = 78
    for i in range(3):
        start = 100 + 120 * i
        shapes.append(arc(cx, cy, radius - thickness / 2, radius + thickness / 2, start, span))
        end = math.radians(start + span)
        # Direction of travel at the arrow's end (counter-clockwise on screen).
        dx, dy = -math.sin(end), -math.cos(end)
        nx, ny = -dy, dx
        bx, by = cx + radius * math.cos(end), cy - radius * math.sin(end)
        length, half = thickness * 1.7, thickness * 1.25
        shapes.append(
            triangle((bx + dx * length, by + dy * length), (bx + nx * half, by + ny * half),
                     (bx - nx * half, by - ny * half)))
    return shapes


def sign(cx, cy, r, ground, figure):
    """The roundabout sign: a disc with three arrows around its middle.
    Layers are (colour, shapes, bounding box), drawn in order."""
    box = (cx - r, cy - r, cx + r, cy + r)
    return [(ground, [disc(cx, cy, r)], box), (figure, circling_arrows(cx, cy, r * 0.55, r * 0.17), box)]


# A 5 x 7 pixel face for the letters of the name.
GLYPHS = {
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "n": [".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "f": ["..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "l": [".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "d": ["....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"],
}


def text(word, left, top, scale, gap):
    """The word in the 5 x 7 face, each face pixel a square of scale pixels,
    with the bounding box of the whole word."""
    pitch = 5 * scale + gap

    def inside(x, y):
        i, dx = divmod(x - left, pitch)
        if i < 0 or i >= len(word) or dx >= 5 * scale or y < top:
            return False
        row, col = int((y - top) // scale), int(dx // scale)
        return row < 7 and GLYPHS[word[int(i)]][row][col] == "#"

    return [inside], (left, top, left + len(word) * pitch, top + 7 * scale)


# ---------------------------------------------------------------- drawing


def render(width, height, background, layers):
    """Pixels as colour tuples (or None for transparent), rows from the top.

    Each pixel takes the colour of the last layer covering each of its sample
    points, averaged over the samples. Transparent samples count as the
    background's colour unless every sample is transparent.
    """
    offsets = [(i + 0.5) / SAMPLES for i in range(SAMPLES)]
    pixels = []
    for py in range(height):
        row = []
        for px in range(width):
            near = [(fill, shapes) for fill, shapes, (x0, y0, x1, y1) in layers
                    if x0 - 1 <= px <= x1 and y0 - 1 <= py <= y1]
            if not near:
                row.append(background)
                continue
            total = [0, 0, 0]
            clear = 0
            for oy in offsets:
                for ox in offsets:
                    x, y = px + ox, py + oy
                    colour = background
                    for fill, shapes in near:
                        if any(s(x, y) for s in shapes):
                            colour = fill
                    if colour is None:
                        clear += 1
                        colour = WHITE
                    for k in range(3):
                        total[k] += colour[k]
            n = SAMPLES * SAMPLES
            if clear == n:
                row.append(None)
            else:
                row.append(tuple((t + n // 2) // n for t in total))
        pixels.append(row)
    return pixels


def small_logo():
    w, h = 29, 25
    return w, h, render(w, h, WHITE, sign(14.5, 12.5, 12, SIGN_BLUE, WHITE))


def watermark():
    w, h = 510, 250
    layers = sign(120, 125, 100, PALE_BLUE, WHITE)
    shapes, box = text("Harnfeld", 240, 104, 6, 3)
    layers.append((PALE_TEXT, shapes, box))
    return w, h, render(w, h, None, layers)


# ---------------------------------------------------------------- GIF89a


def palette_of(pixels):
    """The picture's colours, at most 255 (index 255 left for transparency):
    channels are rounded to ever coarser steps until the colours fit."""
    step = 1
    while True:
        def snap(c):
            return tuple(min(255, (v + step // 2) // step * step) for v in c)

        colours = sorted({snap(c) for row in pixels for c in row if c is not None})
        if len(colours) <= 255:
            return colours, snap
        step *= 2


def lzw(indices, min_code_size):
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bits = 0
    nbits = 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    size = min_code_size + 1
    table = {}
    next_code = end + 1
    emit(clear, size)
    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix, k)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix, size)
        table[key] = next_code
        next_code += 1
        if next_code > (1 << size) and size < 12:
            size += 1
        if next_code == 4096:
            emit(clear, size)
            table = {}
            next_code = end + 1
            size = min_code_size + 1
        prefix = k
    emit(prefix, size)
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def gif(width, height, pixels):
    colours, snap = palette_of(pixels)
    transparent = any(c is None for row in pixels for c in row)
    index = {c: i for i, c in enumerate(colours)}
    table_bits = 8
    clear_index = 255
    indices = [clear_index if c is None else index[snap(c)] for row in pixels for c in row]

    out = bytearray(b"GIF89a")
    out += width.to_bytes(2, "little") + height.to_bytes(2, "little")
    out += bytes([0x80 | 0x70 | (table_bits - 1), 0, 0])  # global table, 8-bit colour
    for i in range(1 << table_bits):
        out += bytes(colours[i]) if i < len(colours) else b"\xff\xff\xff"
    if transparent:
        out += bytes([0x21, 0xF9, 4, 0x01, 0, 0, clear_index, 0])
    out += bytes([0x2C, 0, 0, 0, 0]) + width.to_bytes(2, "little") + height.to_bytes(2, "little") + b"\x00"
    out.append(table_bits)
    data = lzw(indices, table_bits)
    for i in range(0, len(data), 255):
        block = data[i:i + 255]
        out.append(len(block))
        out += block
    out += b"\x00;"
    return bytes(out)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    for name, picture in (("harnfeld_logo_s.gif", small_logo), ("Harnfeld.gif", watermark)):
        w, h, pixels = picture()
        with open(os.path.join(folder, name), "wb") as f:
            f.write(gif(w, h, pixels))


if __name__ == "__main__":
    main()
