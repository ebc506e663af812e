#!/bin/sh
# Renders the PNGs in icons/ from their hand-written SVG sources (development tool, not a build step).
# Needs rsvg-convert (Debian: apt-get install librsvg2-bin) and python3. Safe to run again: it only overwrites.
set -eu
cd "$(dirname "$0")/../resources/icons"

r() { rsvg-convert -w "$2" -h "$3" "$1.svg" -o "$4"; }

r about 32 32 about.png
r about 64 64 about@2x.png
for f in exit exit-disabled; do
  r "$f" 16 16 "$f.png"
  r "$f" 32 32 "$f@2x.png"
done
for s in 16 24 32 48 64 128 256; do
  r hengdubao "$s" "$s" "hengdubao-$s.png"
done
r program-picture 56 73 program-picture.png
r program-picture 112 146 program-picture@2x.png

# The About picture must be true colour with no alpha channel: rewrite it as 8-bit RGB.
python3 - program-picture.png program-picture@2x.png <<'PY'
import struct, sys, zlib
for path in sys.argv[1:]:
    data = open(path, 'rb').read()
    pos, idat = 8, b''
    while pos < len(data):
        n, = struct.unpack('>I', data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b'IHDR':
            w, h, depth, ctype, _, _, lace = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
    if ctype == 2:
        continue
    assert depth == 8 and ctype == 6 and lace == 0, path
    raw, stride, out, prev, i = zlib.decompress(idat), w * 4, [], bytearray(w * 4), 0
    for _ in range(h):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        assert all(v == 255 for v in line[3::4]), path + ': not opaque'
        out.append(b'\0' + bytes(v for k, v in enumerate(line) if k % 4 != 3))
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    with open(path, 'wb') as fh:
        fh.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                 + chunk(b'IDAT', zlib.compress(b''.join(out), 9)) + chunk(b'IEND', b''))
PY
