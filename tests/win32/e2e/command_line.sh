#!/usr/bin/env bash
# kestrova.exe's command line. --help, /?, --version and a wrong command line answer in a
# message box, read here from another process, and the program ends once it is dismissed,
# without its window. `kestrova.exe FOLDER` reads the Path.txt in FOLDER, not the one beside it.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
: "${MESSAGE_BOX_TEXT_EXE:?MESSAGE_BOX_TEXT_EXE must name the built message_box_text.exe}"
start_desktop
start_wine

readonly kUsage='usage: kestrova [--stale-after SECONDS] [--keep-going] [FOLDER]'

# answer_of ARGUMENT...: starts kestrova.exe with the arguments, reads its message box's text
# into box_text, dismisses it with a click and Return and waits for the program: its exit status is in
# kestrova_status. The monitor window must never appear.
answer_of() {
  local box
  start_kestrova "$@"
  box=$(find_window '^Kestrova$' "$kWineStartSeconds" "$kestrova_pid") || fail "kestrova.exe $*: no message box"
  box_text=$(wine "$MESSAGE_BOX_TEXT_EXE" Kestrova | tr -d '\r') ||
    fail "kestrova.exe $*: its box's text cannot be read"
  ! xdotool search --onlyvisible --name "$kMonitorCaption" >/dev/null 2>&1 ||
    fail "kestrova.exe $*: the monitor window was shown"
  press_return_in "$box"
  wait_kestrova
}

# Each case: the arguments (separated by ";"), the exit status, then the first line of the box.
cases=(
  "--help|0|$kUsage"
  "/?|0|$kUsage"
  "--version|0|kestrova ${KESTROVA_VERSION:?KESTROVA_VERSION must be the project version}"
  "one;two|2|one FOLDER at most, and 2 are given"
  "/bogus|2|unknown option /bogus"
  "--stale-after;-1|2|--stale-after takes SECONDS, a whole number of seconds, 0 or more, and \"-1\" is given"
  "--keep-going;--stale-after|2|--stale-after needs SECONDS: give a whole number of seconds"
)
for case in "${cases[@]}"; do
  IFS='|' read -r joined status first_line <<<"$case"
  IFS=';' read -r -a arguments <<<"$joined"
  answer_of "${arguments[@]}"
  [ "$kestrova_status" = "$status" ] ||
    fail "kestrova.exe $joined: exit status $kestrova_status, not $status"
  [ "$(head -n 1 <<<"$box_text")" = "$first_line" ] ||
    fail "kestrova.exe $joined: the box says: $box_text"
  if [ "$status" = 2 ]; then
    grep -qxF "$kUsage" <<<"$box_text" || fail "kestrova.exe $joined: no usage in: $box_text"
  fi
  pass "kestrova.exe $joined: \"$first_line\", exit status $status"
done

# FOLDER: a Path.txt there, naming the status folder, while the one beside the program names a
# folder that does not exist.
write_every_status '1,1,1,1,5'
account="$e2e_work/Compte Données 2"
mkdir -p "$account"
printf '%s\\\r\n' "$(winepath -w "$status_dir")" >"$account/Path.txt"
printf '%s\\nosuch\\\r\n' "$(winepath -w "$status_dir")" >"$app_dir/Path.txt"
start_kestrova "$(winepath -w "$account")"
window=$(find_window "$kMonitorCaption" "$kWineStartSeconds" "$kestrova_pid") ||
  fail "kestrova.exe FOLDER: no monitor window"
! xdotool search --onlyvisible --name '^Kestrova$' >/dev/null 2>&1 ||
  fail "kestrova.exe FOLDER: a failure message came up"
wmctrl -i -c "$window"
wait_kestrova
[ "$kestrova_status" = 0 ] || fail "kestrova.exe FOLDER: exit status $kestrova_status when closed"
pass "kestrova.exe FOLDER: the monitor read FOLDER's Path.txt, and ended with 0 when closed"

# A FOLDER without a Path.txt: the failure names FOLDER's.
rm "$account/Path.txt"
answer_of "$(winepath -w "$account")"
[ "$kestrova_status" = 1 ] || fail "kestrova.exe FOLDER without Path.txt: exit status $kestrova_status"
[[ "$box_text" == "$(winepath -w "$account")\\Path.txt: file not found"* ]] ||
  fail "kestrova.exe FOLDER without Path.txt: the box says: $box_text"
pass "kestrova.exe FOLDER without Path.txt: $(head -n 1 <<<"$box_text")"

# A FOLDER that is Path.txt itself: the failure says what FOLDER is.
printf '%s\\\r\n' "$(winepath -w "$status_dir")" >"$account/Path.txt"
answer_of "$(winepath -w "$account")\\Path.txt"
[ "$kestrova_status" = 1 ] || fail "kestrova.exe FOLDER as Path.txt: exit status $kestrova_status"
want="$(winepath -w "$account")\\Path.txt\\Path.txt: file not found; FOLDER is the folder that holds Path.txt, not the file itself: give $(winepath -w "$account")\\"
[[ "$box_text" == "$want"* ]] || fail "kestrova.exe FOLDER as Path.txt: the box says: $box_text"
pass "kestrova.exe FOLDER as Path.txt: $(head -n 1 <<<"$box_text")"
echo "command_line: passed"
