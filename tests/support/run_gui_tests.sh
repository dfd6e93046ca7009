#!/bin/sh
# Runs one share of a GUI test program: on a private virtual X server of its
# own (xvfb-run, the xcb platform), so the windows behave as on a real
# display and nothing appears on the desktop of whoever runs the tests; or,
# when QT_QPA_PLATFORM names another platform (offscreen), directly on that.
#   run_gui_tests.sh <program> [gtest arguments...]
# GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX pick the share.
set -eu
program=$1
shift
case "${QT_QPA_PLATFORM:-xcb}" in
xcb) ;;
*) exec "$program" "$@" ;;
esac
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing: run 'make deps' (Debian packages xvfb, xauth)," \
       "or give QT_QPA_PLATFORM=offscreen." >&2
  exit 1
fi
# Shares start looking for a free display at numbers of their own, so that
# servers started at the same moment do not pick the same one (xvfb-run
# looks on from -n; it must come before -a).
first=$((100 + ${GTEST_SHARD_INDEX:-0} * 20 + $$ % 20))
export QT_QPA_PLATFORM=xcb
exec xvfb-run -n "$first" -a -s "-screen 0 1280x1024x24" "$program" "$@"
