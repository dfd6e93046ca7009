#!/bin/sh
# Runs one share of a GUI test program: on a private virtual X server of its
# own (xvfb-run, the xcb platform), so the windows behave as on a real
# display and nothing appears on the desktop of whoever runs the tests; or,
# when QT_QPA_PLATFORM names another platform (offscreen), directly on that.
#   run_gui_tests.sh [--window-manager] <program> [gtest arguments...]
# --window-manager starts openbox on that server before the program, as a
# desktop frames, places, stacks and activates windows; without it the
# server has no window manager. GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX pick
# the share.
set -eu
manager=
if [ "${1:-}" = --window-manager ]; then
  manager=openbox
  shift
fi

# Inside the X server (xvfb-run runs this script again): openbox is started
# and the program runs once openbox manages the screen. openbox goes with
# the program, however the program ends or this script is stopped.
if [ "${1:-}" = --inside-window-manager ]; then
  shift
  work=$(mktemp -d)
  openbox_pid=
  program_pid=
  stop() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null || true
    [ -z "$openbox_pid" ] || wait "$openbox_pid" 2>/dev/null || true
    rm -rf "$work"
  }
  trap 'stop' EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
  # openbox runs its start-up command once it has taken the screen over
  # (it names itself on the root window first): every window made from
  # then on is framed and stacked by it.
  openbox --sm-disable --startup "touch $work/managing" >"$work/openbox.log" 2>&1 &
  openbox_pid=$!
  while [ ! -e "$work/managing" ]; do
    if ! kill -0 "$openbox_pid" 2>/dev/null; then
      echo "openbox did not start:" >&2
      cat "$work/openbox.log" >&2
      openbox_pid=
      exit 1
    fi
    sleep 0.05
  done
  # In the background, so that a signal to this script stops the program
  # at once rather than after it.
  status=0
  "$@" &
  program_pid=$!
  wait "$program_pid" || status=$?
  program_pid=
  exit "$status"
fi

program=$1
shift
case "${QT_QPA_PLATFORM:-xcb}" in
xcb) ;;
*) exec "$program" "$@" ;;
esac
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing: run 'make test-deps' (Debian packages xvfb, xauth)," \
       "or give QT_QPA_PLATFORM=offscreen." >&2
  exit 1
fi
if [ -n "$manager" ] && ! command -v "$manager" >/dev/null 2>&1; then
  echo "$manager is missing: run 'make test-deps' (Debian package $manager)," \
       "or give QT_QPA_PLATFORM=offscreen." >&2
  exit 1
fi
# Shares start looking for a free display at numbers of their own, so that
# servers started at the same moment do not pick the same one (xvfb-run
# looks on from -n; it must come before -a).
first=$((100 + ${GTEST_SHARD_INDEX:-0} * 20 + $$ % 20))
export QT_QPA_PLATFORM=xcb
if [ -n "$manager" ]; then
  set -- "$0" --inside-window-manager "$program" "$@"
else
  set -- "$program" "$@"
fi
# The server, openbox and the program run in a process group of their own,
# which a signal to this script stops as a whole: xvfb-run alone would leave
# its server and the program running.
group=
trap '[ -z "$group" ] || kill -TERM -"$group" 2>/dev/null || true' INT TERM HUP
setsid xvfb-run -n "$first" -a -s "-screen 0 1280x1024x24" "$@" &
group=$!
status=0
wait "$group" || status=$?
# A signal ends the wait early: the status is the one the group ends with.
while kill -0 "$group" 2>/dev/null; do
  status=0
  wait "$group" || status=$?
done
exit "$status"
