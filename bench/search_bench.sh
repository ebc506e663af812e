#!/bin/sh
# The desktop search service's figures: BUILD installed into a throwaway prefix, then RUNS
# fresh session buses, each starting the service by activation on its first query; prints the
# medians over the runs of hengdubao-search-bench's three figures.
# Usage: search_bench.sh BUILD_DIR [RUNS]
set -eu
build=$1 runs=${2:-9}
work=$(mktemp -d "${TMPDIR:-/tmp}/hengdubao-search-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
cmake --install "$build" --prefix "$work/prefix" > "$work/install.log"
cat > "$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$work</listen>
  <servicedir>$work/prefix/share/dbus-1/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
i=0
while [ "$i" -lt "$runs" ]; do
  dbus-run-session --config-file="$work/bus.conf" -- "$build/bench/hengdubao-search-bench" \
    >> "$work/figures" 2>> "$work/bus.log" || { cat "$work/bus.log"; exit 1; }
  i=$((i + 1))
done
median() { cut -d' ' -f"$1" "$work/figures" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
echo "Desktop search service (hengdubao-search), medians of $runs fresh session buses:"
printf '  activation to first answer (GetInitialResultSet)   %8s ms  (goal <= 50)\n' "$(median 1)"
printf '  then a query, GetInitialResultSet + GetResultMetas  %8s us\n' "$(median 2)"
printf '  then a query, krunner1 Match                        %8s us\n' "$(median 3)"
