#!/bin/sh
# Every golden scenario through the web replay driver in one engine, each output byte for byte
# against its NAME.out and its exit status against the one the scenario's first line asks for
# ("# exit status N", else 0), against the hosted site, the single file, or both.
# Usage: run_scenarios.sh WEB_REPLAY_DRIVER SCENARIO_DIR [ENGINE] [site|file|both]
set -u
driver=$1 scenarios=$2 engine=${3:-chromium} modes=${4:-both}
[ "$modes" = both ] && modes="site file"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 runs=0
for replay in "$scenarios"/*.replay; do
  name=$(basename "$replay" .replay)
  expected=$(sed -n '1s/^# exit status \([0-9]*\).*/\1/p' "$replay")
  for mode in $modes; do
    if [ $mode = file ]; then set -- --file "$replay"; else set -- "$replay"; fi
    "$driver" --browser "$engine" "$@" > "$work/$name.$mode" 2> "$work/$name.$mode.err"
    status=$?
    # Status 1 is the driver's own failure (a browser that did not start, a lost connection),
    # not the page's: once more, and say so.
    if [ "$status" = 1 ]; then
      echo "retrying $name ($engine, $mode) after: $(tail -1 "$work/$name.$mode.err")"
      "$driver" --browser "$engine" "$@" > "$work/$name.$mode" 2> "$work/$name.$mode.err"
      status=$?
    fi
    runs=$((runs + 1))
    if [ "$status" != "${expected:-0}" ] || ! cmp -s "$scenarios/$name.out" "$work/$name.$mode"; then
      echo "FAILED: $name ($engine, $mode): exit status $status, expected ${expected:-0}"
      diff "$scenarios/$name.out" "$work/$name.$mode" | head -20
      head -5 "$work/$name.$mode.err"
      failures=$((failures + 1))
    fi
  done
done
echo "$engine: $((runs - failures)) of $runs scenario runs printed their golden output ($modes)"
[ $failures = 0 ]
