#!/bin/sh
# Runs one share of a GUI test program: on a private virtual X server of its
# own (xvfb-run, the xcb platform), so the windows behave as on a real
# display and nothing appears on the desktop of whoever runs the tests; or,
# when QT_QPA_PLATFORM names another platform (offscreen), directly on that.
#   run_gui_tests.sh [--window-manager[=openbox|metacity]] <program> [gtest arguments...]
# --window-manager starts a window manager on that server before the
# program, as a desktop frames, places, stacks and activates windows:
# openbox, or metacity (GNOME's) when named; without it the server has no
# window manager. GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX pick the share.
set -eu
manager=
case "${1:-}" in
--window-manager) manager=openbox; shift ;;
--window-manager=openbox | --window-manager=metacity) manager=${1#--window-manager=}; shift ;;
--window-manager=*) echo "unknown window manager: ${1#--window-manager=}" >&2; exit 2 ;;
esac

# Inside the X server (xvfb-run runs this script again): the window manager
# is started and the program runs once it manages the screen. The window
# manager goes with the program, however the program ends or this script is
# stopped.
if [ "${1:-}" = --inside-window-manager ]; then
  manager=$2
  shift 2
  work=$(mktemp -d)
  manager_pid=
  program_pid=
  stop() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$manager_pid" ] || kill "$manager_pid" 2>/dev/null || true
    [ -z "$manager_pid" ] || wait "$manager_pid" 2>/dev/null || true
    rm -rf "$work"
  }
  trap 'stop' EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
  case "$manager" in
  # openbox runs its start-up command once it has taken the screen over
  # (it names itself on the root window first): every window made from
  # then on is framed and stacked by it.
  openbox) openbox --sm-disable --startup "touch $work/managing" >"$work/manager.log" 2>&1 & ;;
  # metacity has no such command: the program itself waits until a window
  # manager names itself on the root window (gui_test_main.cpp), which
  # metacity does once it has taken the screen over. It runs without a
  # session or a message bus, its settings in a file of its own that turns
  # compositing off, which the tests do not need: given on its command line
  # instead, metacity would store the setting and, hearing of the change
  # later, frame every window anew, on a busy machine in mid-test.
  metacity)
    export VINDRA_AWAIT_WINDOW_MANAGER=1
    mkdir -p "$work/config/glib-2.0/settings"
    printf '[org/gnome/metacity]\ncompositor=%s\n' "'none'" >"$work/config/glib-2.0/settings/keyfile"
    GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME="$work/config" metacity --sm-disable >"$work/manager.log" 2>&1 &
    ;;
  esac
  manager_pid=$!
  while [ "$manager" = openbox ] && [ ! -e "$work/managing" ]; do
    if ! kill -0 "$manager_pid" 2>/dev/null; then
      echo "$manager did not start:" >&2
      cat "$work/manager.log" >&2
      manager_pid=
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
  if [ "$status" != 0 ] && ! kill -0 "$manager_pid" 2>/dev/null; then
    echo "$manager stopped:" >&2
    cat "$work/manager.log" >&2
    manager_pid=
  fi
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
# looks on from -n; it must come before -a); a run that is no share after
# the shares' numbers.
first=$((100 + ${GTEST_SHARD_INDEX:-8} * 20 + $$ % 20))
export QT_QPA_PLATFORM=xcb
if [ -n "$manager" ]; then
  set -- "$0" --inside-window-manager "$manager" "$program" "$@"
else
  set -- "$program" "$@"
fi
# The server, the window manager and the program run in a process group of
# their own, which a signal to this script stops as a whole: xvfb-run alone
# would leave its server and the program running.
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
