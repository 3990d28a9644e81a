#!/usr/bin/env python3
"""Draws Quillmark's own pictures: the chart icon in every size the desktop asks for, and the
maker's greyscale logo. Run from this folder; needs only Python and ImageMagick's `convert` (for
the JPEG). The pictures it writes are kept in the repository, so building never runs it."""

import math
import struct
import subprocess
import zlib

SAMPLES = 4  # per axis, for smooth edges


def write_png(path, size, pixel):
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # RGBA
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def polyline_distance(px, py, points):
    return min(segment_distance(px, py, *points[i], *points[i + 1]) for i in range(len(points) - 1))


# The icon in a 32-unit square: a chart card with a grey grid and two jagged lines rising from
# left to right, red above black.
RED_LINE = [(4, 22), (9, 15), (13, 19), (18, 10), (22, 14), (28, 5)]
BLACK_LINE = [(4, 27), (9, 23), (14, 25), (19, 18), (23, 21), (28, 13)]


def icon_colour(u, v):
    """Colour (r, g, b, a) at a point of the 32-unit design."""
    if not (1 <= u <= 31 and 1 <= v <= 31):
        return (0, 0, 0, 0)
    if u < 2 or u > 30 or v < 2 or v > 30:
        return (96, 96, 96, 255)  # the card's edge
    if polyline_distance(u, v, RED_LINE) < 1.1:
        return (214, 30, 30, 255)
    if polyline_distance(u, v, BLACK_LINE) < 1.1:
        return (20, 20, 20, 255)
    if (u - 2) % 5 < 0.5 or (v - 2) % 5 < 0.5:
        return (170, 170, 170, 255)  # the grid
    return (250, 250, 250, 255)


def draw_icon(size, path):
    unit = 32.0 / size
    def pixel(x, y):
        total = [0, 0, 0, 0]
        for sy in range(SAMPLES):
            for sx in range(SAMPLES):
                c = icon_colour((x + (sx + 0.5) / SAMPLES) * unit, (y + (sy + 0.5) / SAMPLES) * unit)
                for i in range(4):
                    total[i] += c[i] * (c[3] if i < 3 else 255)
        alpha = total[3] / 255
        n = SAMPLES * SAMPLES
        if alpha == 0:
            return (0, 0, 0, 0)
        return tuple(round(total[i] / alpha) for i in range(3)) + (round(alpha / n),)
    write_png(path, size, pixel)


def logo_grey(u, v):
    """Grey level at a point of the logo's unit square: a ringed medallion holding a quill."""
    x, y = u - 0.5, v - 0.5
    r = math.hypot(x, y)
    if r > 0.48:
        return 255
    if r > 0.44:
        return 40
    if 0.40 < r < 0.415:
        return 90
    # The quill: a slender feather along the diagonal, its vane a lens shape around the shaft.
    along = (x - y) / math.sqrt(2)          # from lower left (-) to upper right (+)
    across = (x + y) / math.sqrt(2)
    if -0.30 < along < 0.30:
        half_width = 0.09 * math.cos(along / 0.30 * math.pi / 2) ** 0.8
        if abs(across + 0.01 * math.sin(along * 30)) < half_width:
            barb = 0.5 + 0.5 * math.sin((along * 1.3 + abs(across)) * 90)
            return int(70 + 60 * barb)
    if -0.36 < along < 0.31 and abs(across) < 0.008:
        return 30  # the shaft and its nib
    return int(235 - 40 * r)


def draw_logo(size, path):
    pgm = path.rsplit(".", 1)[0] + ".pgm"
    with open(pgm, "wb") as f:
        f.write(b"P5 %d %d 255\n" % (size, size))
        data = bytearray()
        for y in range(size):
            for x in range(size):
                total = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        total += logo_grey((x + (sx + 0.5) / SAMPLES) / size,
                                           (y + (sy + 0.5) / SAMPLES) / size)
                data.append(round(total / (SAMPLES * SAMPLES)))
        f.write(bytes(data))
    subprocess.run(["convert", pgm, "-quality", "90", "-colorspace", "Gray", path], check=True)
    subprocess.run(["rm", pgm], check=True)


if __name__ == "__main__":
    for size in (16, 32, 48, 64, 128, 256):
        draw_icon(size, "icons/quillmark-%d.png" % size)
    draw_logo(161, "logo.jpg")
