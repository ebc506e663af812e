#!/bin/sh
# What Windows reads from hengdubao.exe before it runs a line of it: a GUI program (no console
# window opens with it), the icon in every size from 16 to 256 pixels, the version information
# with the product name and version, and the manifest's per-monitor DPI awareness. The replay
# driver stays a console program, so its output reaches a terminal or a pipe.
# Usage: check-exe.sh HENGDUBAO_EXE REPLAY_EXE VERSION
set -eu
exe=$1 replay=$2 version=$3
fail() { echo "$exe: $*"; exit 1; }
objdump=x86_64-w64-mingw32-objdump

"$objdump" -p "$exe" | grep -q '^Subsystem.*(Windows GUI)' || fail "not a GUI program"
"$objdump" -p "$replay" | grep -q '^Subsystem.*(Windows CUI)' || fail "replay driver not a console program"

icon=$(mktemp)
trap 'rm -f "$icon"' EXIT
wrestool -x -t14 "$exe" > "$icon" # icotool reads an .ico only from a file
sizes=$(icotool -l "$icon" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | tr '\n' ' ')
[ "$sizes" = "16 24 32 48 64 128 256 " ] || fail "icon sizes are '$sizes'"

utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 | tr -d ' \n'; }
info=$(wrestool -x --raw -t16 "$exe" | od -An -tx1 | tr -d ' \n')
# Each entry is its name, a NUL, at most one more NUL that aligns the value, then the value.
check_entry() {
  key=$(utf16 "$1")0000 value=$(utf16 "$2")
  case $info in *"$key$value"* | *"${key}0000$value"*) ;; *) fail "version information lacks $1 '$2'" ;; esac
}
check_entry ProductName 衡度宝
check_entry ProductVersion "$version"
check_entry LegalCopyright "The Hengdubao team"

wrestool -x --raw -t24 "$exe" | grep -q '<dpiAwareness[^>]*>PerMonitorV2<' || fail "manifest without PerMonitorV2"
echo "GUI program; icon sizes $sizes; version $version, copyright holder; per-monitor DPI aware"
