#!/bin/sh
# Every golden scenario through the web replay driver in one engine, each output byte for byte
# against its NAME.out and its exit status against the one the scenario's first line asks for
# ("# exit status N", else 0), against the hosted site, the single file, or both. The scenarios
# of a mode are played in one browser, each on a page of its own (--into).
# Usage: run_scenarios.sh WEB_REPLAY_DRIVER SCENARIO_DIR [ENGINE] [site|file|both]
set -u
driver=$1 scenarios=$2 engine=${3:-chromium} modes=${4:-both}
[ "$modes" = both ] && modes="site file"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 runs=0
for mode in $modes; do
  if [ $mode = file ]; then file=--file; else file=; fi
  "$driver" --browser "$engine" $file --into "$work/$mode" "$scenarios"/*.replay 2> "$work/$mode.err" ||
    echo "$engine ($mode): the driver stopped: $(tail -1 "$work/$mode.err")"
  for replay in "$scenarios"/*.replay; do
    name=$(basename "$replay" .replay)
    expected=$(sed -n '1s/^# exit status \([0-9]*\).*/\1/p' "$replay")
    result=$work/$mode/$name
    status=$(cat "$result.status" 2>/dev/null || echo 1)
    # Status 1 is the driver's own failure (a browser that did not start, a lost connection),
    # not the page's: once more in a browser of its own, and say so.
    if [ "$status" = 1 ]; then
      echo "retrying $name ($engine, $mode) after: $(tail -1 "$result.err" 2>/dev/null)"
      "$driver" --browser "$engine" $file "$replay" > "$result.out" 2> "$result.err"
      status=$?
    fi
    runs=$((runs + 1))
    if [ "$status" != "${expected:-0}" ] || ! cmp -s "$scenarios/$name.out" "$result.out"; then
      echo "FAILED: $name ($engine, $mode): exit status $status, expected ${expected:-0}"
      diff "$scenarios/$name.out" "$result.out" | head -20
      head -5 "$result.err"
      failures=$((failures + 1))
    fi
  done
done
echo "$engine: $((runs - failures)) of $runs scenario runs printed their golden output ($modes)"
[ $failures = 0 ]
