#!/usr/bin/env bash
# The Windows build's test runner: runs a test program under Wine, with a UTF-8 locale of its
# own (without one, as on a fresh machine with no LANG, Wine reads the tests' UTF-8 file names
# wrongly), without Wine's debug chatter and without its Mono and Gecko installers.
#   run-under-wine.sh WINE PROGRAM [ARGUMENTS...]
# On a loaded machine Wine itself is now and then killed by SIGSEGV as a program ends, after
# the program has printed its result. Such a run is run once more, and the second run counts.
# A program that fails, or crashes itself (a Windows exception ends Wine with the exception's
# code, not by a signal), is never run again. Standard output is the counted run's alone, so
# that a listing of the tests is never doubled.
set -u
wine=$1
shift
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for attempt in 1 2; do
  status=0
  env LC_ALL=C.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= "$wine" "$@" >"$out" ||
    status=$?
  if [ "$status" != $((128 + 11)) ] || [ "$attempt" = 2 ]; then break; fi
  echo "run-under-wine: Wine was killed by SIGSEGV; running $1 once more" >&2
done
cat "$out"
exit "$status"
