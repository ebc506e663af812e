#!/bin/sh
# Renders packaging/windows/installer-picture.bmp, the Windows installer's finish-page picture,
# from installer-picture.svg and the program's icon (development tool, not a build step: NSIS
# takes only BMP, and the Windows build then needs no SVG tools). Needs rsvg-convert (Debian:
# apt-get install librsvg2-bin) and python3. Re-running it gives an identical file.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# rsvg-convert loads the icon only from the picture's own folder.
cp "$root/packaging/windows/installer-picture.svg" "$root/resources/icons/hengdubao.svg" "$work/"
rsvg-convert -w 164 -h 314 "$work/installer-picture.svg" -o "$work/picture.png"

# The PNG's pixels as a 24-bit BMP, bottom row first, as Windows' LoadImage reads it.
PYTHONPATH="$root/tools" python3 - "$work/picture.png" "$root/packaging/windows/installer-picture.bmp" <<'PY'
import struct, sys
from png_pixels import read_rows
source, target = sys.argv[1:]
w, h, bpp, lines = read_rows(source)
rows = []
for line in lines:
    assert bpp == 3 or all(v == 255 for v in line[3::4]), 'the picture must be opaque'
    bgr = bytearray()
    for x in range(0, len(line), bpp):
        bgr += bytes((line[x + 2], line[x + 1], line[x]))
    rows.append(bytes(bgr) + b'\0' * (-len(bgr) % 4))
pixels = b''.join(reversed(rows))
header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
with open(target, 'wb') as out:
    out.write(header + info + pixels)
PY
