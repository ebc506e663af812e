#!/bin/sh
# Installs the build into a throwaway prefix, puts a stand-in that logs its arguments in place
# of the window program, and runs the search service's tests on a session bus of their own
# whose only activatable services are that prefix's.
# Usage: run_search_tests.sh BUILD_DIR TEST_PROGRAM REPLAY_PROGRAM INTERFACES_DIR [GTEST_ARGS…]
set -eu
build=$1 tests=$2 replay=$3 interfaces=$4
shift 4
work=$(mktemp -d "${TMPDIR:-/tmp}/hengdubao-search.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log"

cat > "$work/prefix/bin/hengdubao" <<'STANDIN'
#!/bin/sh
# One line per start: each argument followed by a NUL byte.
{ printf '%s\0' "$@"; printf '\n'; } >> "$HENGDUBAO_LAUNCH_LOG"
STANDIN
chmod +x "$work/prefix/bin/hengdubao"

"$(dirname "$0")/write-bus-config.sh" "$work"

# The service inherits the bus's environment: it ends after three idle seconds here.
export HENGDUBAO_SEARCH_IDLE_SECONDS=3
export HENGDUBAO_LAUNCH_LOG="$work/launches"
export HENGDUBAO_REPLAY="$replay"
export HENGDUBAO_DBUS_INTERFACES="$interfaces"
export QT_QPA_PLATFORM=offscreen
dbus-run-session --config-file="$work/bus.conf" -- "$tests" "$@"
