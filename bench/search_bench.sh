#!/bin/sh
# The desktop search service's figures: BUILD installed into a throwaway prefix, then RUNS
# fresh session buses, each starting the service by activation on its first query, and then
# the baseline, hengdubao-search-floor, which answers nothing; prints the medians of the runs.
# Usage: search_bench.sh BUILD_DIR [RUNS]
set -eu
build=$1 runs=${2:-9}
work=$(mktemp -d "${TMPDIR:-/tmp}/hengdubao-search-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
cmake --install "$build" --prefix "$work/prefix" > "$work/install.log"
printf '[D-BUS Service]\nName=invalid.hengdubao.hengdubao.SearchFloor\nExec=%s\n' \
  "$(cd "$build/bench" && pwd)/hengdubao-search-floor" \
  > "$work/prefix/share/dbus-1/services/invalid.hengdubao.hengdubao.SearchFloor.service"
"$(dirname "$0")/../tests/search/write-bus-config.sh" "$work"
i=0
# The service and the baseline alternate, each on a bus of its own, so that the machine's load
# falls on both alike.
while [ "$i" -lt "$runs" ]; do
  for what in service floor; do
    dbus-run-session --config-file="$work/bus.conf" -- "$build/bench/hengdubao-search-bench" \
      $([ $what = floor ] && echo floor) >> "$work/$what" 2>> "$work/bus.log" \
      || { cat "$work/bus.log"; exit 1; }
  done
  i=$((i + 1))
done
median() { cut -d' ' -f"$2" "$work/$1" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
echo "Desktop search service (hengdubao-search), medians of $runs fresh session buses:"
printf '  activation to first answer (GetInitialResultSet)   %8s ms  (goal <= 50)\n' "$(median service 1)"
printf '    baseline: a QtDBus service answering nothing    %8s ms\n' "$(median floor 1)"
printf '  then a query, GetInitialResultSet + GetResultMetas  %8s us\n' "$(median service 2)"
printf '  then a query, krunner1 Match                        %8s us\n' "$(median service 3)"
