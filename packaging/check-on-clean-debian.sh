#!/bin/sh
# Installs a hengdubao .deb into a fresh Debian 12 and checks what a user of that system gets:
# apt pulls in every library the programs need, both programs and the manual pages start or
# read, and a new session bus starts the desktop search service by D-Bus activation alone.
# The system is a minimal debootstrap of bookworm, made once into ROOT_DIR and copied for every
# run, so nothing a previous run installed stays behind. Needs root, debootstrap (or
# DEBOOTSTRAP pointing at one) and Debian's mirror.
# Usage: check-on-clean-debian.sh PACKAGE.deb [ROOT_DIR]
set -eu
deb=$(realpath "$1")
pristine=${2:-${XDG_CACHE_HOME:-$HOME/.cache}/hengdubao/bookworm-minbase}
debootstrap=${DEBOOTSTRAP:-debootstrap}
mirror=${MIRROR:-http://deb.debian.org/debian}

if [ ! -f "$pristine/.complete" ]; then
    rm -rf "$pristine"
    mkdir -p "$pristine"
    "$debootstrap" --variant=minbase bookworm "$pristine" "$mirror"
    touch "$pristine/.complete"
fi

root=$(mktemp -d)
# The copy is removed only once nothing is mounted inside it: a recursive removal through a
# /dev still bound there would reach the host's own devices.
cleanup() {
    for mount in dev/pts dev proc; do
        umount "$root/$mount" 2>/dev/null || umount -l "$root/$mount" 2>/dev/null || true
    done
    if grep -q " $root/" /proc/self/mounts; then
        echo "left $root in place: something is still mounted inside it" >&2
    else
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT
cp -a "$pristine/." "$root/"
rm -f "$root/.complete"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
package=/tmp/$(basename "$deb")

# What a desktop brings anyway: a session bus and a D-Bus client. Nothing of ours.
in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
}
in_root apt-get update -qq
in_root sh -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq dbus-daemon libglib2.0-bin man-db >/dev/null'
in_root sh -c "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $package >/dev/null"

status=0
expect() { # NAME EXPECTED ACTUAL
    if [ "$2" = "$3" ]; then echo "ok: $1"
    else echo "FAIL: $1"; echo "  expected: $2"; echo "  got:      $3"; status=1; fi
}

expect "hengdubao-convert answers" "5尺3寸 = 1.766666667 米" \
    "$(in_root hengdubao-convert 5尺3寸 to 米 2>&1)"
expect "every library of the window, the service and the console is there" "" \
    "$(in_root sh -c 'ldd /usr/bin/hengdubao /usr/bin/hengdubao-search /usr/bin/hengdubao-convert 2>&1 | grep "not found"')"
case $(in_root env QT_QPA_PLATFORM=offscreen hengdubao --help 2>&1) in
    *--query*) echo "ok: hengdubao starts" ;;
    *) echo "FAIL: hengdubao --help"; status=1 ;;
esac
expect "the English manual page" "HENGDUBAO-CONVERT(1)" \
    "$(in_root sh -c 'MANWIDTH=80 man hengdubao-convert 2>/dev/null | head -n 1' | awk '{print $1}')"
expect "the Chinese manual page" "HENGDUBAO-CONVERT(1)" \
    "$(in_root sh -c 'LANG=zh_CN.UTF-8 MANWIDTH=80 man -L zh_CN hengdubao-convert 2>/dev/null | head -n 1' | awk '{print $1}')"
in_root sh -c 'test -e /usr/share/man/zh_CN/man1/hengdubao-convert.1.gz' \
    && echo "ok: the Chinese manual page is installed" \
    || { echo "FAIL: no Chinese manual page"; status=1; }

# The provider by its bus name alone: no process of ours runs until the bus starts it.
metas=$(in_root dbus-run-session -- gdbus call --session \
    --dest invalid.hengdubao.hengdubao.SearchProvider \
    --object-path /invalid/hengdubao/hengdubao/SearchProvider \
    --method org.gnome.Shell.SearchProvider2.GetResultMetas "['0:5尺3寸 to 米']" 2>&1) || true
echo "$metas"
case $metas in
    *"'name': <'1.766666667 米'>"*) echo "ok: GNOME Shell's provider started by activation" ;;
    *) echo "FAIL: GNOME Shell's provider"; status=1 ;;
esac
match=$(in_root dbus-run-session -- gdbus call --session \
    --dest invalid.hengdubao.hengdubao.SearchProvider \
    --object-path /invalid/hengdubao/hengdubao/Runner \
    --method org.kde.krunner1.Match "一斤二两" 2>&1) || true
case $match in
    *"'600 克'"*) echo "ok: KRunner's runner started by activation" ;;
    *) echo "$match"; echo "FAIL: KRunner's runner"; status=1 ;;
esac

in_root sh -c 'DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq hengdubao >/dev/null'
left=$(in_root sh -c 'ls /usr/bin/hengdubao* /usr/share/dbus-1/services/invalid.hengdubao.* 2>/dev/null || true')
expect "apt remove leaves no program or service file" "" "$left"
exit $status
