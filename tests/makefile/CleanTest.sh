#!/bin/sh
# make clean deletes the build folders and never a player's files: those
# that an older checkout's make run left in the build folder are taken over
# into a program folder made anew first, a program folder that exists is
# left as it is, and when a file cannot be taken over nothing is deleted.
# Runs the Makefile's clean target of the source tree given, with every
# folder it names inside a scratch folder of its own.
set -eu
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAILED: $case_name: $*"
  failures=$((failures + 1))
}
# clean_in <case folder>: runs make clean there; its status is make's.
clean_in() {
  make --no-print-directory -C "$source_dir" clean BUILD="$1/build" ASAN_BUILD="$1/build-asan" \
    PROGRAM_DIR="$1/program" >"$1/make.log" 2>&1
}
# a_build <case folder> <player file>...: a build folder as an older
# checkout left it, with each player's file named (its text names it).
a_build() {
  dir=$1
  shift
  mkdir -p "$dir/build/src" "$dir/build-asan"
  echo object >"$dir/build/src/a.o"
  for f in "$@"; do printf 'the player'"'"'s %s\r\n' "$f" >"$dir/build/$f"; done
}
holds() { [ -f "$1" ] && [ "$(cat "$1")" = "$(printf "$2")" ]; }

case_name="player's files in the build folder, no program folder"
dir=$scratch/takeover
a_build "$dir" vindra.ini inst.pap instbkup.kup
chmod 600 "$dir/build/vindra.ini"
clean_in "$dir" || fail "make clean failed: $(cat "$dir/make.log")"
for f in vindra.ini inst.pap instbkup.kup; do
  holds "$dir/program/$f" "the player's $f\r" || fail "$f was not taken over"
done
[ "$(stat -c %a "$dir/program/vindra.ini" 2>/dev/null)" = 600 ] || fail "the mode of vindra.ini was not kept"
[ ! -e "$dir/build" ] && [ ! -e "$dir/build-asan" ] || fail "the build folders are still there"

case_name="a program folder that exists"
dir=$scratch/existing
a_build "$dir" vindra.ini inst.pap
mkdir -p "$dir/program"
printf 'the program folder'"'"'s vindra.ini\r\n' >"$dir/program/vindra.ini"
echo system >"$dir/program/mitt.vdr"
clean_in "$dir" || fail "make clean failed: $(cat "$dir/make.log")"
holds "$dir/program/vindra.ini" "the program folder's vindra.ini\r" || fail "vindra.ini of the program folder changed"
holds "$dir/program/mitt.vdr" "system" || fail "a file of the program folder is gone"
[ ! -e "$dir/program/inst.pap" ] || fail "a file was taken into a program folder that existed"
[ ! -e "$dir/build" ] || fail "the build folder is still there"

case_name="no player's file in the build folder"
dir=$scratch/none
a_build "$dir"
clean_in "$dir" || fail "make clean failed: $(cat "$dir/make.log")"
[ ! -e "$dir/program" ] || fail "a program folder was made with nothing to take over"
[ ! -e "$dir/build" ] || fail "the build folder is still there"

case_name="a program folder that cannot be made"
dir=$scratch/blocked
a_build "$dir" inst.pap
echo "in the way" >"$dir/program"  # a file where the folder would go
if clean_in "$dir"; then fail "make clean passed"; fi
holds "$dir/build/inst.pap" "the player's inst.pap\r" || fail "the player's file in the build folder is gone"

[ "$failures" = 0 ] && echo "make clean: every case passed"
[ "$failures" = 0 ]
