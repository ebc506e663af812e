#!/usr/bin/env bash
# The program opens no network socket and writes no file of its own: runs the program and the
# replay driver under strace and reads what they asked of the system.
# Usage: outside_window_test.sh PROGRAM REPLAY SCENARIO
# EMULATOR, when set, runs a cross-built program (qemu-aarch64 -L /).
set -u
program=$1 replay=$2 scenario=$3
if ! command -v strace >/dev/null; then
  echo "SKIPPED: strace is not installed (apt-get install strace)"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
calls=socket,connect,bind,sendto,openat,open,creat,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,truncate
# The program runs until its window closes: give it two seconds to start and settle.
timeout -s TERM 2 strace -f -qq -e trace=$calls -o "$scratch/program.log" ${EMULATOR:-} "$program" >/dev/null 2>&1
strace -f -qq -e trace=$calls -o "$scratch/replay.log" ${EMULATOR:-} "$replay" "$scenario" >/dev/null 2>&1 || {
  echo "FAILED: the replay driver failed on $scenario"; exit 1; }

status=0
for log in "$scratch/program.log" "$scratch/replay.log"; do
  [ -s "$log" ] || { echo "FAILED: strace recorded nothing in $log"; status=1; continue; }
  # Local sockets (name lookups, the session bus) are not the network.
  network=$(grep -E 'socket\(AF_(INET|INET6|PACKET)' "$log")
  # Successful opens for writing, creations, renames and removals; the font cache is the
  # font library's own, not the program's.
  writes=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(|rename|unlink|mkdir|truncate' "$log" |
           grep -v -E '= -1 E|/dev/null|fontconfig')
  if [ -n "$network" ]; then echo "FAILED: network sockets in $(basename "$log"):"; echo "$network"; status=1; fi
  if [ -n "$writes" ]; then echo "FAILED: writes in $(basename "$log"):"; echo "$writes"; status=1; fi
done
[ $status = 0 ] && echo "no network socket and no file written by the program or the driver"
exit $status
