#!/bin/sh
# Checks the menu entry and the AppStream metainfo with the validators desktops and software
# centres use, and that the two name the same launcher, binary and icon.
# Usage: validate-metadata.sh DESKTOP_FILE METAINFO_FILE
# Exit 0 when both pass, 1 on a problem, 77 (skipped) when a validator is not installed; what
# can be checked without the missing tool is still checked first.
set -u
desktop=$1
metainfo=$2
status=0
missing=""

fail() {
    echo "FAIL: $*"
    status=1
}

for f in "$desktop" "$metainfo"; do
    [ -f "$f" ] || { echo "FAIL: $f does not exist"; exit 1; }
done

# The entry must start the installed program with the installed icon, and the metainfo must
# point at this very entry, or software centres show an application they cannot launch.
desktop_id=$(basename "$desktop")
grep -qx 'Exec=hengdubao' "$desktop" || fail "$desktop_id: Exec is not 'hengdubao'"
grep -qx 'Icon=hengdubao' "$desktop" || fail "$desktop_id: Icon is not 'hengdubao'"
grep -q "<launchable type=\"desktop-id\">$desktop_id</launchable>" "$metainfo" ||
    fail "$(basename "$metainfo"): no launchable naming $desktop_id"
grep -q '<binary>hengdubao</binary>' "$metainfo" ||
    fail "$(basename "$metainfo"): does not provide the binary hengdubao"

if command -v desktop-file-validate >/dev/null 2>&1; then
    # It exits 0 on warnings and hints, but in our own file either is a defect: a hint such as
    # a missing main category leaves the entry in a catch-all corner of the menu.
    out=$(desktop-file-validate "$desktop" 2>&1)
    rc=$?
    [ -n "$out" ] && echo "$out"
    if [ $rc -ne 0 ] || echo "$out" | grep -qE ': (error|warning|hint): '; then
        fail "desktop-file-validate $desktop_id"
    else
        echo "desktop-file-validate $desktop_id: ok"
    fi
else
    missing="$missing desktop-file-validate (Debian package desktop-file-utils)"
fi

if command -v appstreamcli >/dev/null 2>&1; then
    # Errors and warnings fail; infos and pedantic notes are printed only.
    if appstreamcli validate --no-net --pedantic "$metainfo"; then
        echo "appstreamcli validate $(basename "$metainfo"): ok"
    else
        fail "appstreamcli validate $(basename "$metainfo")"
    fi
else
    missing="$missing appstreamcli (Debian package appstream)"
fi

if [ $status -ne 0 ]; then
    exit $status
fi
if [ -n "$missing" ]; then
    echo "SKIP: not installed:$missing"
    exit 77
fi
exit 0
