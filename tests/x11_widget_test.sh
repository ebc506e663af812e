#!/bin/sh
# Runs widget tests on a real X server (Xvfb) with Qt's xcb platform, for what the offscreen
# platform lacks, such as the selection that a middle click pastes. Every test selected must
# run: one that skips itself here fails. Exits 77 (skipped) without xvfb-run.
# Usage: x11_widget_test.sh WIDGET_TESTS GTEST_FILTER
set -u
command -v xvfb-run >/dev/null && command -v xauth >/dev/null || {
  echo "X11 widget tests skipped: no xvfb-run or xauth"; exit 77; }
out=$(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" env QT_QPA_PLATFORM=xcb \
  "$1" --gtest_filter="$2" 2>&1)
status=$?
printf '%s\n' "$out"
[ $status -eq 0 ] || exit $status
printf '%s\n' "$out" | grep -q '^\[  SKIPPED \]' && { echo "a test skipped itself on X11"; exit 1; }
printf '%s\n' "$out" | grep -q '^\[  PASSED  \] [1-9]' || { echo "no test ran"; exit 1; }
