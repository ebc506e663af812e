#!/bin/sh
# The README's pictures of hengdubao-convert.exe in Wine's console window, on Xvfb with openbox,
# in code page 936 and in 65001: an answer for arguments, a fault, the probe's line written
# one byte at a time and then as bare UTF-8 bytes (which only 65001 reads right), and two
# queries typed at the prompt.
# Usage: console-screenshots.sh CONVERT_EXE PROBE_EXE PREFIX_DIR OUT_DIR
set -eu
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1000x700x24" "$0" "$@"
fi
exe=$(realpath "$1") probe=$(realpath "$2") out=$4
export WINEPREFIX=$(realpath "$3") WINEARCH=win64 WINEDEBUG=-all LANG=zh_CN.UTF-8
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
e=$(windows_path "$exe") p=$(windows_path "$probe")
[ -d "$WINEPREFIX" ] || "$wine" wineboot --init >/dev/null 2>&1
mkdir -p "$out"

openbox >/dev/null 2>&1 &
openbox=$!
trap 'kill $openbox 2>/dev/null || true; "$wineserver" -k 2>/dev/null || true' EXIT
for codepage in 936 65001; do
    "$wine" wineconsole cmd /k "chcp $codepage & $e 5尺3寸 to 米 & $e 5寸3尺 & $p split & $p bytes & $e" &
    for _ in $(seq 100); do
        xdotool search --onlyvisible --class wineconsole >/dev/null 2>&1 && break
        sleep 0.2
    done
    sleep 3 # the prompt
    # xdotool lends each Chinese character a spare key code; Wine needs the time to see it.
    xdotool type --delay 200 '1丈2尺 to 米'
    xdotool key Return
    xdotool type --delay 80 '1 mi to km'
    xdotool key Return
    sleep 2
    import -window root -crop 1000x400+0+0 "$out/windows-console-$codepage.png"
    "$wineserver" -k
done
ls -l "$out"/windows-console-*.png
