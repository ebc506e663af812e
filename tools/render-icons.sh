#!/bin/sh
# Renders the PNGs in icons/ from their hand-written SVG sources (development tool, not a build step).
# Needs rsvg-convert (Debian: apt-get install librsvg2-bin) and python3. Safe to run again: it only overwrites.
set -eu
tools=$(cd "$(dirname "$0")" && pwd)
cd "$tools/../resources/icons"

r() { rsvg-convert -w "$2" -h "$3" "$1.svg" -o "$4"; }

r about 32 32 about.png
r about 64 64 about@2x.png
for f in exit exit-disabled; do
  r "$f" 16 16 "$f.png"
  r "$f" 32 32 "$f@2x.png"
done
for s in 16 24 32 48 64 128 192 256 512; do
  r hengdubao "$s" "$s" "hengdubao-$s.png"
done
# The web app's icons for platforms that mask them to a shape of their own.
for s in 192 512; do
  r hengdubao-maskable "$s" "$s" "hengdubao-maskable-$s.png"
done
r program-picture 56 73 program-picture.png
r program-picture 112 146 program-picture@2x.png

# The About picture must be true colour with no alpha channel: rewrite it as 8-bit RGB.
PYTHONPATH="$tools" python3 - program-picture.png program-picture@2x.png <<'PY'
import struct, sys, zlib
from png_pixels import read_rows
for path in sys.argv[1:]:
    w, h, bpp, rows = read_rows(path)
    if bpp == 3:
        continue
    out = []
    for line in rows:
        assert all(v == 255 for v in line[3::4]), path + ': not opaque'
        out.append(b'\0' + bytes(v for k, v in enumerate(line) if k % 4 != 3))
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    with open(path, 'wb') as fh:
        fh.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                 + chunk(b'IDAT', zlib.compress(b''.join(out), 9)) + chunk(b'IEND', b''))
PY
