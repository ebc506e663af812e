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
python3 - "$work/picture.png" "$root/packaging/windows/installer-picture.bmp" <<'PY'
import struct, sys, zlib
source, target = sys.argv[1:]
data = open(source, 'rb').read()
pos, idat = 8, b''
while pos < len(data):
    n, = struct.unpack('>I', data[pos:pos + 4])
    kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
    pos += 12 + n
    if kind == b'IHDR':
        w, h, depth, ctype, _, _, lace = struct.unpack('>IIBBBBB', body)
    elif kind == b'IDAT':
        idat += body
assert depth == 8 and ctype in (2, 6) and lace == 0, 'unexpected PNG layout'
bpp = 3 if ctype == 2 else 4
raw, stride, rows, prev, i = zlib.decompress(idat), w * bpp, [], bytearray(w * bpp), 0
for _ in range(h):
    f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
    i += 1 + stride
    for x in range(stride):
        a = line[x - bpp] if x >= bpp else 0
        b = prev[x]
        c = prev[x - bpp] if x >= bpp else 0
        if f == 1: line[x] = (line[x] + a) & 255
        elif f == 2: line[x] = (line[x] + b) & 255
        elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    prev = line
    assert bpp == 3 or all(v == 255 for v in line[3::4]), 'the picture must be opaque'
    bgr = bytearray()
    for x in range(0, stride, bpp):
        bgr += bytes((line[x + 2], line[x + 1], line[x]))
    rows.append(bytes(bgr) + b'\0' * (-len(bgr) % 4))
pixels = b''.join(reversed(rows))
header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
with open(target, 'wb') as out:
    out.write(header + info + pixels)
PY
