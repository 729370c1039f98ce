#!/usr/bin/env python3
"""Draws the wheelsize icon and writes it as src/wheelsize/assets/mainicon.ico.

The picture is a wheel seen from the side: a black tyre ring, a light-grey rim ring, a dark-cyan
disc crossed by a light-grey vertical and horizontal spoke, and a small light-grey hub with a dark
centre. Everything outside the tyre is transparent.

The file holds one 32 x 32 image, 4 bits per pixel with the standard 16-colour palette, and an AND
mask for the transparency; the ICO bytes are written here directly so nothing beyond Python's
standard library is needed.

    python3 tools/make-wheel-icon.py            # rewrites src/wheelsize/assets/mainicon.ico
    python3 tools/make-wheel-icon.py OUT.ico    # writes elsewhere
"""

import pathlib
import struct
import sys

SIZE = 32

# The standard 16-colour palette, in index order, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00),  # 0 black
    (0x80, 0x00, 0x00),  # 1 dark red
    (0x00, 0x80, 0x00),  # 2 dark green
    (0x80, 0x80, 0x00),  # 3 dark yellow
    (0x00, 0x00, 0x80),  # 4 dark blue
    (0x80, 0x00, 0x80),  # 5 dark magenta
    (0x00, 0x80, 0x80),  # 6 dark cyan
    (0xC0, 0xC0, 0xC0),  # 7 light grey
    (0x80, 0x80, 0x80),  # 8 dark grey
    (0xFF, 0x00, 0x00),  # 9 red
    (0x00, 0xFF, 0x00),  # 10 green
    (0xFF, 0xFF, 0x00),  # 11 yellow
    (0x00, 0x00, 0xFF),  # 12 blue
    (0xFF, 0x00, 0xFF),  # 13 magenta
    (0x00, 0xFF, 0xFF),  # 14 cyan
    (0xFF, 0xFF, 0xFF),  # 15 white
]
BLACK, DARK_CYAN, LIGHT_GREY, DARK_GREY = 0, 6, 7, 8

# Radii in pixels from the centre of the image (16, 16), measured to each pixel's centre.
TYRE_OUTER = 15.9  # the tyre touches every edge of the image
RIM_OUTER = 11.0  # the tyre is the ring between here and TYRE_OUTER
DISC_OUTER = 9.0  # the rim is the ring between here and RIM_OUTER
HUB_OUTER = 3.0
HUB_CENTRE = 1.5
SPOKE_HALF_WIDTH = 1.0  # spokes are two pixels wide


def colour_at(x, y):
    """The palette index of pixel (x, y), or None where the image is transparent."""
    dx = x + 0.5 - SIZE / 2
    dy = y + 0.5 - SIZE / 2
    r = (dx * dx + dy * dy) ** 0.5
    if r > TYRE_OUTER:
        return None
    if r > RIM_OUTER:
        return BLACK
    if r > DISC_OUTER:
        return LIGHT_GREY
    if r <= HUB_CENTRE:
        return DARK_GREY
    if r <= HUB_OUTER:
        return LIGHT_GREY
    if abs(dx) < SPOKE_HALF_WIDTH or abs(dy) < SPOKE_HALF_WIDTH:
        return LIGHT_GREY
    return DARK_CYAN


def icon_bytes():
    """One-image ICO: directory, directory entry, then the bitmap (header, palette, colour bits and
    AND mask, both bottom-up with rows padded to 4 bytes)."""
    xor_rows = []
    and_rows = []
    for y in reversed(range(SIZE)):
        nibbles = []
        mask_bits = 0
        for x in range(SIZE):
            index = colour_at(x, y)
            nibbles.append(0 if index is None else index)
            mask_bits = (mask_bits << 1) | (1 if index is None else 0)
        xor_rows.append(bytes(nibbles[i] << 4 | nibbles[i + 1] for i in range(0, SIZE, 2)))
        and_rows.append(mask_bits.to_bytes(SIZE // 8, "big"))
    xor_bits = b"".join(xor_rows)  # 16 bytes a row: already a multiple of 4
    and_bits = b"".join(and_rows)  # 4 bytes a row
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    header = struct.pack(
        "<IiiHHIIiiII",
        40,  # header size
        SIZE,  # width
        SIZE * 2,  # height of colour bits and mask together
        1,  # planes
        4,  # bits per pixel
        0,  # no compression
        len(xor_bits) + len(and_bits),
        0,
        0,
        0,  # colours used: all of the palette
        0,
    )
    image = header + palette + xor_bits + and_bits
    directory = struct.pack("<HHH", 0, 1, 1)  # reserved, type icon, one image
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    default = root / "src" / "wheelsize" / "assets" / "mainicon.ico"
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    out.write_bytes(icon_bytes())


if __name__ == "__main__":
    main()
