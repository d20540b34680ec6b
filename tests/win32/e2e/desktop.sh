# shellcheck shell=bash disable=SC2034  # the variables set here are for the scripts that source it
# Sourced by the end-to-end checks of kestrova.exe and by with-desktop.sh: a private X display
# with openbox, a fresh Wine prefix, and, when KESTROVA_EXE names a kestrova.exe, the program
# copied as the trader would copy it: into a folder of its own, beside a Path.txt that names a
# status folder. Everything is stopped and removed again on exit.

set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../../harness/x_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/x_display.sh"
# shellcheck source-path=SCRIPTDIR source=../../harness/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/harness.sh"
fact_runner=(wine)
# How long a check waits for a Windows program to show a window or write a file: on a slow,
# loaded machine Wine may take this long to start one.
readonly kWineStartSeconds=60

e2e_work=$(mktemp -d /tmp/kestrova-e2e.XXXXXX)
e2e_pids=()
# A folder name outside ASCII, with a space, to carry the program's own folder through.
app_dir="$e2e_work/Kestrova Données"
status_dir="$e2e_work/MT4 files"
mkdir -p "$app_dir" "$status_dir"
if [ -n "${KESTROVA_EXE:-}" ]; then cp "$KESTROVA_EXE" "$app_dir/kestrova.exe"; fi

# Wine reads UTF-8 file names wrongly without a UTF-8 locale, which a fresh machine lacks.
export LC_ALL=C.UTF-8
export WINEPREFIX="$e2e_work/wineprefix"
# Wine's server puts its socket folder, wine-XXXXXX, in TMPDIR and leaves it there: here it goes
# with the rest.
export TMPDIR="$e2e_work/tmp"
mkdir -p "$TMPDIR"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all

e2e_cleanup() {
  local status=$?
  WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true
  stop_started e2e_pids
  wait 2>/dev/null || true  # and whatever else a check left running
  rm -rf "$e2e_work"
  exit "$status"
}
trap e2e_cleanup EXIT

start_desktop() { start_x_display "$e2e_work" e2e_pids; }

# The prefix's server and services start here and stay up until exit: started later by a test's
# first Wine program, the services would hold that program's output open after it ended. The
# prefix is a copy of KESTROVA_WINE_TEMPLATE when that names one (make_wine_template), which
# saves each check the boot of a prefix of its own. The pair table and the window's facts are
# read then, when a check names the programs that print them.
start_wine() {
  if [ -n "${KESTROVA_WINE_TEMPLATE:-}" ]; then
    copy_wine_prefix "$KESTROVA_WINE_TEMPLATE" "$WINEPREFIX"
  else
    mkdir -p "$WINEPREFIX"
  fi
  wineserver -p
  wineboot -i >"$e2e_work/wineboot.log" 2>&1
  [ -z "${KESTROVA_PAIR_TABLE:-}" ] || load_pair_table
  [ -z "${KESTROVA_WINDOW_FACTS:-}" ] || load_window_facts
}

# make_wine_template: a fresh prefix, booted and with its server ended, for the checks run from
# here to start from; exported as KESTROVA_WINE_TEMPLATE. It is removed with this one.
make_wine_template() {
  local template="$e2e_work/wine-template"
  mkdir -p "$template"
  WINEPREFIX=$template wineboot -i >"$e2e_work/wine-template.log" 2>&1 ||
    fail "wineboot did not make a prefix: $(cat "$e2e_work/wine-template.log")"
  WINEPREFIX=$template wineserver -w
  export KESTROVA_WINE_TEMPLATE=$template
}

# copy_wine_prefix FROM TO: a prefix of its own from a booted one in a moment: hard links to
# FROM's files, which Wine only reads, but for the registry, which Wine writes, and without the
# name of FROM's server.
copy_wine_prefix() {
  local registry
  cp -al "$1" "$2"
  rm -f "$2/wineserver"
  for registry in "$1"/*.reg; do cp --remove-destination "$registry" "$2/${registry##*/}"; done
}

# Path.txt beside the program, naming the status folder as Windows sees it, with its backslash.
write_path_txt() {
  printf '%s\\\r\n' "$(winepath -w "$status_dir")" >"$app_dir/Path.txt"
}

# start_locking_writer EXE SECONDS PAUSE_MS: the test's writer that locks each status file while
# it rewrites it, for SECONDS, once it has written both files.
start_locking_writer() {
  (exec wine "$1" "$(winepath -w "$status_dir")\\" "$2" "$3" >"$e2e_work/writer.log" 2>&1) &
  e2e_pids+=($!)
  local deadline=$((SECONDS + kWineStartSeconds))
  until [ -s "$status_dir/StatusEURUSD.csv" ] && [ -s "$status_dir/StatusGBPUSD.csv" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the writer wrote no status files"
    sleep 0.1
  done
}

# run_checks RUNS: kestrova-check.exe, beside Path.txt, RUNS times in one Windows command
# processor (a Wine start for each would take minutes). Their output goes to
# $e2e_work/check.txt, with "failed: run N ended with STATUS" after each run that fails.
run_checks() {
  printf '%s\r\n' '@echo off' "for /L %%i in (1,1,$1) do call :run %%i" 'exit /b 0' ':run' \
    'kestrova-check.exe' 'if errorlevel 1 echo failed: run %1 ended with %errorlevel%' \
    'exit /b 0' >"$app_dir/runs.cmd"
  (cd "$app_dir" && wine cmd /c runs.cmd >"$e2e_work/check.log" 2>&1) || true
  tr -d '\r' <"$e2e_work/check.log" >"$e2e_work/check.txt"
}

# start_typing_target: the program the trader types into (tests/win32/typing_target.cpp, named
# by TYPING_TARGET_EXE), activated by the window manager; its window is $target, its process
# $target_pid.
start_typing_target() {
  : "${TYPING_TARGET_EXE:?TYPING_TARGET_EXE must name the built typing_target.exe}"
  typing_report="$e2e_work/typed.txt"
  wine "$TYPING_TARGET_EXE" "$(winepath -w "$typing_report")" 2>"$e2e_work/typing_target.log" &
  target_pid=$!
  e2e_pids+=("$target_pid")
  target=$(find_window '^Typing target$' "$kWineStartSeconds") || fail "the typing target showed no window"
  timeout 10 xdotool windowactivate --sync "$target" ||
    fail "the window manager did not activate the typing target"
}

# The value of KEY in the typing target's report ("text", "deactivated", "foreground").
reported() { sed -n "s/^$1\t//p" "$typing_report" 2>/dev/null || true; }
typed_text() { reported text; }

# kestrova_beside_writer SECONDS WRITER: kestrova.exe runs SECONDS beside WRITER (as the
# messages name it) without ending, and once its window is closed ends with exit status 0.
kestrova_beside_writer() {
  local window
  start_kestrova
  window=$(find_window "$kMonitorCaption" "$kWineStartSeconds") || fail "no window captioned $kMonitorCaption"
  sleep "$1"
  kill -0 "$kestrova_pid" 2>/dev/null ||
    { wait_kestrova; fail "kestrova.exe ended (status $kestrova_status) beside $2"; }
  pass "kestrova.exe went through $1 s of polls beside $2"
  wmctrl -i -c "$window"
  wait_kestrova
  [ "$kestrova_status" = 0 ] || fail "closed, kestrova.exe ended with status $kestrova_status"
  pass "closed with exit status 0"
}

# Path.txt, and every pair ready as in normal use: the monitor refreshes on every poll.
write_ready_pairs() {
  write_path_txt
  write_every_status '1,0,-1,1,250.75' '-1,1,1,1,-35.2'
}

# Traces the named calls (separated by ';') in the next runs, with timestamps and process ids.
trace_calls() {
  wine reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ /d "$1" /f >/dev/null 2>&1
  export WINEDEBUG=-all,+relay,+timestamp,+pid,+loaddll
}

# The traced calls of $1 that kestrova.exe's own code made, as "TIME ARGUMENTS" lines: not
# those of Wine's desktop process, which shares its output, nor those that the system's
# libraries make on their own (a tooltip or a message box places its own windows), whose
# return address lies outside kestrova.exe's image.
kestrova_calls() {
  local pid base size time arguments ret
  read -r pid base < <(sed -n 's/^[0-9.]*:\([0-9a-f]*\):.*loaddll.*Loaded .*kestrova\.exe" at \([0-9a-f]*\).*/\1 \2/p' "$kestrova_log" | head -n1)
  [ -n "${pid:-}" ] || fail "kestrova.exe does not appear in the trace"
  size=$("${OBJDUMP:-i686-w64-mingw32-objdump}" -p "$KESTROVA_EXE" | awk '$1 == "SizeOfImage" {print $2}')
  [ -n "$size" ] || fail "the size of kestrova.exe's image is unknown"
  sed -n "s/^\([0-9.]*\):$pid:[0-9a-f]*:Call $1(\(.*\)) ret=\([0-9a-f]*\).*/\3 \1 \2/p" "$kestrova_log" |
    while read -r ret time arguments; do
      if ((16#$ret >= 16#$base && 16#$ret < 16#$base + 16#$size)); then echo "$time $arguments"; fi
    done
}

# start_kestrova [ARGUMENT...]: starts kestrova.exe from its folder; its pid is in $kestrova_pid,
# its stderr in $kestrova_log.
# shellcheck disable=SC2120 # most checks give no argument
start_kestrova() {
  kestrova_log="$e2e_work/kestrova.log"
  (cd "$app_dir" && exec wine kestrova.exe "$@" 2>"$kestrova_log") &
  kestrova_pid=$!
}

# Waits for kestrova.exe to end; its exit status is in $kestrova_status.
wait_kestrova() {
  kestrova_status=0
  wait "$kestrova_pid" || kestrova_status=$?
}

# expect_startup_message WORDS WHEN: starts kestrova.exe, which must end before its window is
# shown: an unowned error message above other windows whose text holds WORDS (literally, as
# Wine's trace writes it), and never the monitor window. WHEN tells the case in the messages.
# Dismisses the message with Return and waits for the program, which must end with a failure
# status; that is in $kestrova_status.
expect_startup_message() {
  local words=$1 when=$2 message text
  trace_calls 'user32.MessageBoxW'
  # shellcheck disable=SC2119 # no argument
  start_kestrova
  message=$(find_window '^Kestrova$' "$kWineStartSeconds") || fail "no error message appeared"
  text=$(grep -a -m1 'Call user32.MessageBoxW' "$kestrova_log" || true)
  case "$text" in
    *"$words"*) pass "the message says what happened: ${text#*MessageBoxW(}" ;;
    *) fail "the message does not hold '$words': $text" ;;
  esac
  case "$text" in
    *'MessageBoxW(00000000,'*',00040010)'*) pass "error icon, topmost, no owner" ;;
    *) fail "not an unowned error message above other windows (MB_ICONERROR | MB_TOPMOST): $text" ;;
  esac

  if xdotool search --onlyvisible --name "$kMonitorCaption" >/dev/null 2>&1; then
    fail "the monitor window was shown after $when"
  fi
  pass "the monitor window was never shown"

  press_return_in "$message"
  wait_kestrova
  [ "$kestrova_status" != 0 ] || fail "the program ended with status 0 after $when"
}
