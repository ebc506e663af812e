# Starts Orca as /usr/bin/orca does, with the settings in PREFS_DIR and everything it does in
# DEBUG_LOG, but beside any other Orca of this user: /usr/bin/orca refuses to start while one
# runs, and --replace would kill it. Usage: run_orca.py PREFS_DIR DEBUG_LOG
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], 'w', buffering=1)  # line by line, read while Orca runs

from orca import orca  # noqa: E402 (after the log is set, as /usr/bin/orca does)

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
