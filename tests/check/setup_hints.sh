#!/usr/bin/env bash
# kestrova-check FOLDER on the setups that users get wrong: each failure line on standard error
# says what to fix after the reason, and the exit status is 1. A TOOL that ends in .exe is the
# Windows build: every run is then under Wine, in a prefix of its own, with Windows paths.
#   setup_hints.sh TOOL
set -u
tool=$(realpath "$1")
runner=()
if [[ $tool == *.exe ]]; then
  # shellcheck source-path=SCRIPTDIR source=../win32/e2e/desktop.sh
  source "$(dirname "$0")/../win32/e2e/desktop.sh"
  set +e
  start_wine
  # shellcheck disable=SC2154 # set by desktop.sh
  work=$e2e_work
  runner=(wine)
  sep="\\"
  system_path() { winepath -w "$1"; }
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export LC_ALL=C
  sep=/
  system_path() { echo "$1"; }
fi
# shellcheck source-path=SCRIPTDIR source=../lib/checks.sh
source "$(dirname "$0")/../lib/checks.sh"

# A status folder with both files good, one with a record separated by semicolons, one by tabs,
# and one with no files at all.
mkdir -p "$work/empty"
for dir in files semicolons tabs; do
  mkdir -p "$work/$dir"
  for pair in EUR GBP; do printf '1,0,-1,1,250.75\r\n' >"$work/$dir/Status${pair}USD.csv"; done
done
printf '1;0;-1;1;250.75\r\n' >"$work/semicolons/StatusEURUSD.csv"
printf '1\t0\t-1\t1\t250.75\r\n' >"$work/tabs/StatusEURUSD.csv"
root=$(system_path "$work")
files=$root${sep}files

# matches TEXT EXPECTED: TEXT is EXPECTED, in which @ANY@ stands for any words.
matches() {
  if [[ $2 == *@ANY@* ]]; then
    [[ $1 == "${2%%@ANY@*}"*"${2#*@ANY@}" ]]
  else
    [ "$1" = "$2" ]
  fi
}

# hint NAME PATH-TXT-FIRST-LINE EXPECTED-STDERR: kestrova-check on a folder whose Path.txt holds
# the line, run from the work folder (where no folder "~" is). In EXPECTED-STDERR, @ANY@ stands
# for the system's own words.
hint() { check "$1" gives_hint "$@"; }

gives_hint() {
  local name=$1 line=$2 want=$3 got status=0
  mkdir -p "$work/$name"
  printf '%s\r\n' "$line" >"$work/$name/Path.txt"
  got=$(cd "$work" && "${runner[@]}" "$tool" "$(system_path "$work/$name")" 2>&1 >/dev/null) ||
    status=$?
  got=${got//$'\r'/}
  [ "$status" = 1 ] && matches "$got" "error: $want" && return 0
  printf '  status %s (want 1)\n  stderr: %s\n  want:   %s\n' "$status" "$got" "error: $want"
  return 1
}

missing="StatusEURUSD.csv: file not found"
hint no_final_separator "$files" \
  "${files}$missing; the folder in Path.txt must end with \"$sep\""
hint missing_folder "$root${sep}nosuch$sep" \
  "$root${sep}nosuch$sep$missing; the folder $root${sep}nosuch$sep does not exist"
hint ends_in_a_space "$files$sep " \
  "$files$sep $missing; the folder in Path.txt ends in a space"
hint tilde "~${sep}files$sep" \
  "~${sep}files$sep$missing; \"~\" is not expanded: write the full path in Path.txt"
hint semicolons "$root${sep}semicolons$sep" \
  "$root${sep}semicolons${sep}StatusEURUSD.csv: the file ended before field 2 (A signal); the fields must be separated by commas, and this file uses semicolons"
hint tabs "$root${sep}tabs$sep" \
  "$root${sep}tabs${sep}StatusEURUSD.csv: the file ended before field 2 (A signal); the fields must be separated by commas, and this file uses tabs"
hint no_hint_for_a_missing_file "$root${sep}empty$sep" "$root${sep}empty$sep$missing"
# Windows refuses a name with a tab in it rather than finding no such file.
if [ "$sep" = / ]; then
  hint ends_in_a_tab "$files$sep"$'\t' \
    "$files$sep\\x09$missing; the folder in Path.txt ends in a tab"
else
  hint ends_in_a_tab "$files$sep"$'\t' \
    "$files$sep\\x09StatusEURUSD.csv: cannot be opened: @ANY@; the folder in Path.txt ends in a tab"
fi

checks_summary "setup hints"
