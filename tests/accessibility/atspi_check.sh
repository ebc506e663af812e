#!/bin/sh
# The program on a real X server, read over the AT-SPI bus as a screen reader reads it.
# Usage: atspi_check.sh PROGRAM [check|journey|orca]
# orca runs the screen reader itself, under openbox, and checks what it says (orca_check.py).
# Exits 77 (skipped) where there is no Xvfb, D-Bus session, AT-SPI bus or python3-pyatspi.
set -u
program=$1 mode=${2:-check}
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "AT-SPI check skipped: $1"; exit 77; }
command -v Xvfb >/dev/null || skip "no Xvfb"
command -v dbus-run-session >/dev/null || skip "no dbus-run-session"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no at-spi2-core"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no python3-pyatspi"
if [ "$mode" != check ]; then command -v xdotool >/dev/null || skip "no xdotool"; fi
if [ "$mode" = orca ]; then
  command -v orca >/dev/null || skip "no orca"
  command -v openbox >/dev/null || skip "no openbox"
fi

# A D-Bus session of our own; its daemon's chatter on standard error is dropped.
if [ -z "${HENGDUBAO_IN_SESSION:-}" ]; then
  HENGDUBAO_IN_SESSION=1 exec dbus-run-session -- "$0" "$@" 2>/dev/null
fi

# A display of our own, found free by Xvfb itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"${TMPDIR:-/tmp}/hengdubao-xvfb.$$" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "${TMPDIR:-/tmp}/hengdubao-xvfb.$$" ] && break; sleep 0.1; done
display=$(cat "${TMPDIR:-/tmp}/hengdubao-xvfb.$$" 2>/dev/null); rm -f "${TMPDIR:-/tmp}/hengdubao-xvfb.$$"
[ -n "$display" ] || { kill $xvfb 2>/dev/null; skip "Xvfb did not start"; }
export DISPLAY=":$display"
others=""
if [ "$mode" = orca ]; then
  # Orca follows the active window, which takes a window manager to change; on a busy machine
  # openbox takes a while to say what it manages.
  openbox >/dev/null 2>&1 &
  others="$others $!"
  for _ in $(seq 100); do xdotool get_num_desktops >/dev/null 2>&1 && break; sleep 0.1; done
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
if [ "$mode" = orca ]; then
  # Orca with its settings from here, in a home of its own, speaking only to its debug log;
  # started first, so that it sees the program's window open and take the focus.
  home=$(mktemp -d)
  cp "$here/orca/user-settings.conf" "$home/"
  HOME=$home PYTHONPATH="$here/orca" /usr/bin/python3 "$here/orca/run_orca.py" "$home" \
    "$home/orca.log" >/dev/null 2>&1 &
  others="$others $!"
  sleep 2
fi
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=${LC_ALL:-C.UTF-8} "$program" >/dev/null 2>&1 &
app=$!
if [ "$mode" = orca ]; then
  /usr/bin/python3 "$here/orca_check.py" "$(basename "$program")" "$home/orca.log" 2>&1
  status=$?
  [ -n "${HENGDUBAO_ORCA_LOG:-}" ] && cp "$home/orca.log" "$HENGDUBAO_ORCA_LOG"
else
  /usr/bin/python3 "$here/atspi_check.py" "$mode" "$(basename "$program")" 2>&1
  status=$?
fi
kill $app $others $bus $xvfb 2>/dev/null
[ -n "${home:-}" ] && rm -rf "$home"
wait 2>/dev/null
exit $status
