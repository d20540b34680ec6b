#!/usr/bin/env bash
# The monitor's command line. --help, -h, --version and a wrong command line answer on the
# terminal and end at once, with no display at all; with one, a wrong command line is also a
# message. `kestrova FOLDER` reads the Path.txt in
# FOLDER, and neither the one beside the program nor the one in ~/.config/kestrova/.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

readonly kUsage='usage: kestrova [--stale-after SECONDS] [--keep-going] [FOLDER]'

# Each case: the arguments (separated by ";"), the exit status, then the first line of standard
# output and of standard error ("" for nothing there).
cases=(
  "--help|0|$kUsage|"
  "-h|0|$kUsage|"
  "--version|0|kestrova ${KESTROVA_VERSION:?KESTROVA_VERSION must be the project version}|"
  # The options go before the folder, wherever they stand.
  "$status_dir;--help|0|$kUsage|"
  "--bogus|2||kestrova: unknown option --bogus"
  "--help;--bogus|2||kestrova: unknown option --bogus"
  "one;two|2||kestrova: one FOLDER at most, and 2 are given"
  "|2||kestrova: FOLDER is empty: give the folder that holds Path.txt"
  # --stale-after takes a whole number of seconds, 0 or more.
  "--stale-after;-5|2||kestrova: --stale-after takes SECONDS, a whole number of seconds, 0 or more, and \"-5\" is given"
  "--stale-after;abc|2||kestrova: --stale-after takes SECONDS, a whole number of seconds, 0 or more, and \"abc\" is given"
  "--stale-after=|2||kestrova: --stale-after takes SECONDS, a whole number of seconds, 0 or more, and an empty one is given"
  "--keep-going;--stale-after|2||kestrova: --stale-after needs SECONDS: give a whole number of seconds"
  "--stale-after;0;--keep-going;--;--help|1||kestrova: cannot open the display: DISPLAY is not set"
  # After "--", "--help" is the folder: the window is asked for, and there is no display.
  "--;--help|1||kestrova: cannot open the display: DISPLAY is not set"
)
install_program none
for case in "${cases[@]}"; do
  IFS='|' read -r joined status first_out first_err <<<"$case"
  IFS=';' read -r -a arguments <<<"$joined"
  [ -n "$joined" ] || arguments=('')
  out="$session_dir/out" err="$session_dir/err" exit_status=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$app_dir/kestrova" "${arguments[@]}" >"$out" 2>"$err" ||
    exit_status=$?
  what="kestrova ${arguments[*]@Q}"
  [ "$exit_status" = "$status" ] || fail "$what: exit status $exit_status, not $status"
  [ "$(head -n 1 "$out")" = "$first_out" ] || fail "$what: standard output holds: $(cat "$out")"
  [ "$(head -n 1 "$err")" = "$first_err" ] || fail "$what: standard error holds: $(cat "$err")"
  if [ "$status" = 2 ]; then
    grep -qxF "$kUsage" "$err" || fail "$what: no usage on standard error: $(cat "$err")"
  fi
  pass "$what: exit status $status"
done

# An escape sequence in an argument reaches the terminal written out, not as a command to it.
exit_status=0
env -u DISPLAY "$app_dir/kestrova" $'-\e]0;spoof\a\e[2J' 2>"$err" || exit_status=$?
[ "$exit_status" = 2 ] || fail "an option with escapes: exit status $exit_status, not 2"
grep -q $'[\e\a]' "$err" && fail "an option with escapes reached the terminal: $(od -c "$err")"
[[ "$(head -n 1 "$err")" == "kestrova: unknown option -\\"* ]] ||
  fail "an option with escapes: standard error holds: $(cat "$err")"
pass "an option with escapes: $(head -n 1 "$err")"

start_x_session
# With a display, a wrong command line is also a message, for a program started from a menu.
start_program one two
message=$(wait_for_window "$kFailureCaption") || fail "a wrong command line: no message"
! has_visible_window "$kMonitorCaption" || fail "a wrong command line: the monitor was shown"
press_return_in "$message"
wait_for_exit 10
[ "$exit_status" = 2 ] || fail "a wrong command line: exit status $exit_status, not 2"
told=$(head -n 1 "$session_dir/kestrova.log")
[ "$told" = "kestrova: one FOLDER at most, and 2 are given" ] ||
  fail "a wrong command line: standard error holds: $told"
pass "a wrong command line on a display: a message, then exit status 2"

# FOLDER: a Path.txt there, naming the status folder, while the one beside the program and the
# one in the user's folder name a folder that does not exist.
write_every_status '1,1,1,1,5'
account="$session_dir/Compte Données 2"
mkdir -p "$account" "$HOME/.config/kestrova"
printf '%s\r\n' "$status_dir/" >"$account/Path.txt"
printf '%s\r\n' "$session_dir/nosuch/" >"$HOME/.config/kestrova/Path.txt"
install_program "$session_dir/nosuch/"
start_program "$account"
monitor=$(wait_for_window "$kMonitorCaption") || fail "kestrova FOLDER: no monitor window: $(cat "$session_dir/kestrova.log")"
! has_visible_window "$kFailureCaption" || fail "kestrova FOLDER: a failure message came up"
wmctrl -i -c "$monitor"
wait_for_exit 10
[ "$exit_status" = 0 ] || fail "kestrova FOLDER: exit status $exit_status after closing the window"
pass "kestrova FOLDER: the monitor read FOLDER's Path.txt, and ended with 0 when closed"

# A FOLDER without a Path.txt: the failure names FOLDER's, and no other is read.
rm "$account/Path.txt"
printf '%s\r\n' "$status_dir/" >"$app_dir/Path.txt"
start_program "$account"
expect_startup_message
told=$(cat "$session_dir/kestrova.log")
[[ "$told" == "kestrova: $account/Path.txt: file not found"* ]] ||
  fail "kestrova FOLDER without Path.txt: standard error holds: $told"
pass "kestrova FOLDER without Path.txt: $told"

# A FOLDER that is Path.txt itself: the failure says what FOLDER is.
printf '%s\r\n' "$status_dir/" >"$account/Path.txt"
start_program "$account/Path.txt"
expect_startup_message
told=$(head -n 1 "$session_dir/kestrova.log")
[ "$told" = "kestrova: $account/Path.txt/Path.txt: file not found; FOLDER is the folder that holds Path.txt, not the file itself: give $account/" ] ||
  fail "kestrova FOLDER as Path.txt: standard error holds: $told"
pass "kestrova FOLDER as Path.txt: $told"
echo "command_line: passed"
