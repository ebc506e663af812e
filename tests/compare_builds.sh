#!/bin/sh
# compare_builds.sh REFERENCE_BUILD OTHER_BUILD [EMULATOR...]
# Holds two builds of the program against each other on random typing that no golden file has
# seen: a fresh seed each run (SEED=N repeats one), the scenario written by the reference
# build's generator, then replayed by both drivers, whose outputs must be identical byte for
# byte. EMULATOR runs the other build's driver (qemu-aarch64 for ARM64).
set -eu
reference=$1 other=$2
shift 2
seed=${SEED:-$(date +%s)}
cases=${CASES:-150}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$reference/tools/random-scenario/hengdubao-random-scenario" "$seed" "$cases" > "$work/random.replay"
QT_QPA_PLATFORM=offscreen "$reference/tools/replay/hengdubao-replay" "$work/random.replay" \
  > "$work/reference.out" 2>&1 || true
QT_QPA_PLATFORM=offscreen "$@" "$other/tools/replay/hengdubao-replay" "$work/random.replay" \
  > "$work/other.out" 2>&1 || true
if ! cmp -s "$work/reference.out" "$work/other.out"; then
  echo "$other and $reference differ on random typing (SEED=$seed CASES=$cases):"
  diff "$work/reference.out" "$work/other.out" | head -40
  exit 1
fi
echo "$other prints what $reference prints on $cases random cases ($(wc -l < "$work/reference.out") lines, SEED=$seed)"
