#!/bin/sh
# Installs a build into a scratch directory and checks that exactly the program, its menu entry,
# its icons and its metainfo, the console converter and the manual pages land there (no test driver, no tests, no benchmarks), that the
# installed program starts, and, with appstreamcli, that the installed tree is consistent.
# Usage: check-install-tree.sh BUILD_DIR [CMAKE]
# EMULATOR, when set, runs a cross-built program (qemu-aarch64 -L /).
set -u
build=$1
cmake=${2:-cmake}
stage=$(mktemp -d)
trap 'rm -rf "$stage" "$stage.log"' EXIT
status=0

if ! DESTDIR="$stage" "$cmake" --install "$build" --prefix /usr >"$stage.log" 2>&1; then
    cat "$stage.log"; rm -f "$stage.log"
    echo "FAIL: cmake --install $build"
    exit 1
fi
rm -f "$stage.log"

expected="usr/bin/hengdubao
usr/bin/hengdubao-convert
usr/share/applications/hengdubao.desktop
usr/share/icons/hicolor/128x128/apps/hengdubao.png
usr/share/icons/hicolor/16x16/apps/hengdubao.png
usr/share/icons/hicolor/24x24/apps/hengdubao.png
usr/share/icons/hicolor/256x256/apps/hengdubao.png
usr/share/icons/hicolor/32x32/apps/hengdubao.png
usr/share/icons/hicolor/48x48/apps/hengdubao.png
usr/share/icons/hicolor/64x64/apps/hengdubao.png
usr/share/icons/hicolor/scalable/apps/hengdubao.svg
usr/share/man/man1/hengdubao-convert.1.gz
usr/share/man/man1/hengdubao.1.gz
usr/share/man/zh_CN/man1/hengdubao-convert.1.gz
usr/share/metainfo/invalid.hengdubao.hengdubao.metainfo.xml"
actual=$(cd "$stage" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
    echo "FAIL: installed files differ from the expected list"
    printf '%s\n' "$expected" >"$stage/.expected"
    printf '%s\n' "$actual" | diff -u "$stage/.expected" - | sed 's/^/  /'
    status=1
fi

# The installed copy (its build-tree RPATH removed by the install) must start and keep running
# until it is stopped: exit status 124 is timeout's, anything else means it failed at start.
if [ -x "$stage/usr/bin/hengdubao" ]; then
    QT_QPA_PLATFORM=offscreen timeout 3 ${EMULATOR:-} "$stage/usr/bin/hengdubao" >"$stage.log" 2>&1
    rc=$?
    if [ $rc -ne 124 ]; then
        cat "$stage.log"
        echo "FAIL: the installed hengdubao ended with status $rc instead of running on"
        status=1
    fi
    rm -f "$stage.log"
else
    echo "FAIL: usr/bin/hengdubao is missing or not executable"
    status=1
fi

# The installed console converter answers, and its manual pages are gzip files.
answer=$(${EMULATOR:-} "$stage/usr/bin/hengdubao-convert" 5尺3寸 to 米 2>&1)
if [ "$answer" != "5尺3寸 = 1.766666667 米" ]; then
    echo "FAIL: the installed hengdubao-convert answered: $answer"
    status=1
fi
for page in "$stage"/usr/share/man/man1/*.gz "$stage"/usr/share/man/zh_CN/man1/*.gz; do
    gzip -t "$page" 2>/dev/null || { echo "FAIL: $page is not gzip"; status=1; }
done

# Each PNG must be the size its directory promises, or the theme serves blurred icons.
for dir in "$stage"/usr/share/icons/hicolor/*x*/apps; do
    size=$(basename "$(dirname "$dir")")
    png="$dir/hengdubao.png"
    [ -f "$png" ] || continue
    # PNG header: width and height are big-endian 32-bit values at bytes 16 and 20.
    wh=$(od -An -tu1 -j16 -N8 "$png" |
         awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
    [ "$wh" = "$size" ] || { echo "FAIL: $size icon is $wh"; status=1; }
done

if command -v appstreamcli >/dev/null 2>&1; then
    # Checks the metainfo against what is installed beside it: the desktop entry it launches.
    if ! appstreamcli validate-tree --no-net "$stage"; then
        echo "FAIL: appstreamcli validate-tree"
        status=1
    fi
else
    echo "note: appstreamcli is not installed, the installed tree was not validated by it"
fi

[ $status -eq 0 ] && echo "install tree: ok ($(printf '%s\n' "$actual" | wc -l) files)"
exit $status
