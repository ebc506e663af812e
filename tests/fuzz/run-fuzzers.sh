#!/usr/bin/env bash
# Runs each libFuzzer target in turn for SECONDS on a scratch copy of its seeds, then prints
# its executions, coverage and findings. Exits non-zero when any target found a fault.
# Usage: run-fuzzers.sh BUILD_DIR SECONDS [TARGET...]   (default: every target)
set -u

if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS [TARGET...]" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_parser fuzz_roundtrip fuzz_recompute fuzz_extended fuzz_query)

# Longest input per target: the parser gets room for a digit string beyond the number
# type's range (about 4933 digits); a value needs eleven bytes; a typed text a few hundred;
# two 80-bit operands after a shape byte are 21 bytes; a query, room for long mixes and
# sums, so that work beyond linear in its length shows as a timeout.
max_len_of() {
  case $1 in
    fuzz_parser) echo 6000 ;;
    fuzz_roundtrip) echo 64 ;;
    fuzz_extended) echo 21 ;;
    fuzz_query) echo 4096 ;;
    *) echo 256 ;;
  esac
}

# Texts are cut from pieces of field texts; raw encodings from pieces of 80-bit patterns;
# queries from the language's words.
dict_of() {
  case $1 in
    fuzz_extended) echo "$here/extended.dict" ;;
    fuzz_query) echo "$here/query.dict" ;;
    *) echo "$here/number.dict" ;;
  esac
}

status=0
for target in "${targets[@]}"; do
  exe=$build/tests/fuzz/$target
  if [ ! -x "$exe" ]; then
    echo "$target: not built ($exe missing)"
    status=1
    continue
  fi
  work=$build/fuzz-runs/$target
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/findings"
  if [ -d "$here/seeds/$target" ]; then
    cp "$here/seeds/$target"/* "$work/corpus/" 2>/dev/null
  fi
  echo "== $target: ${seconds}s, corpus $work/corpus"
  ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$exe" -max_total_time="$seconds" -max_len="$(max_len_of "$target")" -timeout=10 \
      -print_final_stats=1 -dict="$(dict_of "$target")" -artifact_prefix="$work/findings/" \
      "$work/corpus" >"$work/log" 2>&1
  rc=$?

  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1)
  per_second=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log" | tail -1)
  last=$(grep -E '^#[0-9]+' "$work/log" | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corpus=$(find "$work/corpus" -type f | wc -l)
  findings=$(find "$work/findings" -type f | wc -l)
  echo "   executions ${executions:-?}, ${per_second:-?}/s, cov ${cov:-?}, ft ${ft:-?}, corpus $corpus"
  if [ "$rc" -ne 0 ] || [ "$findings" -ne 0 ]; then
    echo "   FOUND A FAULT (exit status $rc); inputs in $work/findings/:"
    find "$work/findings" -type f -printf '     %f\n'
    grep -E -m 5 '==== broken property|ERROR: (AddressSanitizer|libFuzzer)|runtime error|deadly signal|uncaught' "$work/log" | sed 's/^/   /'
    echo "   full log: $work/log"
    status=1
  else
    echo "   nothing found"
  fi
done
exit $status
