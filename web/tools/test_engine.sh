#!/bin/sh
# The web edition's tests in one engine: the golden scenarios (against the site, the single file
# or both), the hosted site offline, the behaviour tests, the find box's tests, the settings
# dialog's tests and axe-core.
# WebKit's MiniBrowser needs a display: it gets an Xvfb of its own. Every suite runs; the status
# says if any failed.
# Usage: test_engine.sh BUILD_WEB SCENARIO_DIR chromium|firefox|webkit [site|file|both]
set -u
build=$1 scenarios=$2 engine=$3 modes=${4:-both}
if [ "$engine" = webkit ] && [ -z "${HENGDUBAO_ON_XVFB:-}" ]; then
  HENGDUBAO_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 2600x1700x24 -nolisten tcp" "$0" "$@"
fi
here=$(dirname "$0")
failed=0
"$here/run_scenarios.sh" "$build/hengdubao-web-replay" "$scenarios" "$engine" "$modes" || failed=1
node "$here/offline_test.mjs" "$build/site" "$engine" || failed=1
node "$here/behaviour_test.mjs" "$build/hengdubao.html" "$engine" || failed=1
node "$here/find_test.mjs" "$build/hengdubao.html" "$engine" || failed=1
node "$here/settings_test.mjs" "$build/hengdubao.html" "$engine" || failed=1
node "$here/axe_check.mjs" "$build/hengdubao.html" "$engine" || failed=1
exit $failed
