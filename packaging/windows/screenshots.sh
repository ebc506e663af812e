#!/bin/sh
# The README's pictures of the Windows build: the release folder's hengdubao.exe under Wine on
# Xvfb with Qt's windows platform (FreeType draws the text: Wine's GDI engine draws line-edit
# text pale), in a Wine virtual desktop so that the window has Windows' own title bar. One
# picture of the length tab with a value typed in, one of the About dialog; each is the Wine
# desktop trimmed to the window. The clicks are at the places of the 800x600 desktop where the
# centred window puts the length tab, the metre field and the About button.
# Usage: screenshots.sh RELEASE_DIR PREFIX_DIR OUT_DIR [LANG]
set -eu
release=$1 prefix=$(realpath -m "$2") out=$3 lang=${4:-zh_CN.UTF-8}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
unset WINEPATH
rm -rf "$prefix"
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w
"$(dirname "$0")/wine-song-font.sh" "$wine"

exe=$(echo "Z:$(cd "$release" && pwd)/hengdubao.exe" | tr / '\\')
LANG=$lang LC_ALL=$lang "$wine" explorer /desktop=hengdubao,800x600 "$exe" \
  -platform windows:fontengine=freetype >/dev/null 2>&1 &
desktop=
for _ in $(seq 60); do
  sleep 1
  desktop=$(xdotool search --onlyvisible --name 'hengdubao - Wine' 2>/dev/null | head -1) && \
    [ -n "$desktop" ] && break
done
[ -n "$desktop" ] || { echo "no Wine desktop"; exit 1; }
sleep 5
mkdir -p "$out"
shot() {
  import -silent -window "$desktop" "$1.tmp.png"
  convert "$1.tmp.png" -fuzz 3% -trim +repage "$1"
  rm -f "$1.tmp.png"
}
click() { xdotool mousemove --window "$desktop" "$1" "$2" click 1; sleep 1; }
click 91 207
click 86 251
xdotool type --delay 200 1
sleep 1
shot "$out/windows-wine.png"
click 703 140
sleep 2
shot "$out/windows-wine-about.png"
"$wineserver" -k
