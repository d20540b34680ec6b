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
# shellcheck source-path=SCRIPTDIR source=../harness/checks.sh
source "$(dirname "$0")/../harness/checks.sh"

# A status folder with both files good, one with a record separated by semicolons, one by tabs,
# one with no files at all, and a platform's data folder, whose MQL4 files folder holds them.
mkdir -p "$work/empty" "$work/terminal/MQL4/Files"
: "${KESTROVA_PAIR_TABLE:?KESTROVA_PAIR_TABLE must name the built pair_table program}"
mapfile -t status_files < <("${runner[@]}" "$KESTROVA_PAIR_TABLE" | tr -d '\r' | cut -d' ' -f2)
((${#status_files[@]} > 0)) || { echo "FAIL: pair_table printed no pair"; exit 1; }
for dir in files semicolons tabs; do
  mkdir -p "$work/$dir"
  for file in "${status_files[@]}"; do printf '1,0,-1,1,250.75\r\n' >"$work/$dir/$file"; done
done
printf '1;0;-1;1;250.75\r\n' >"$work/semicolons/StatusEURUSD.csv"
printf '1\t0\t-1\t1\t250.75\r\n' >"$work/tabs/StatusEURUSD.csv"
cp "$work"/files/Status* "$work/terminal/MQL4/Files/"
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

# hint NAME PATH-TXT-FIRST-LINE EXPECTED-STDERR [FILE-NAME]: kestrova-check on a folder whose
# Path.txt (or the file named FILE-NAME in its place) holds the line, run from the work folder
# (where no folder "~" is). In EXPECTED-STDERR, @ANY@ stands for the system's own words.
hint() { check "$1" gives_hint "$@"; }

gives_hint() {
  local name=$1 line=$2 want=$3 file=${4:-Path.txt}
  mkdir -p "$work/$name"
  printf '%s\r\n' "$line" >"$work/$name/$file"
  fails_with_hint "$want" "$tool" "$(system_path "$work/$name")"
}

# folder_hint NAME FOLDER EXPECTED-STDERR: kestrova-check FOLDER, as hint runs it.
folder_hint() { check "$1" fails_with_hint "$3" "$tool" "$2"; }

# fails_with_hint EXPECTED-STDERR PROGRAM ARGUMENT...: the program, run from the work folder,
# fails with exit status 1 and that line on standard error.
fails_with_hint() {
  local want=$1 got status=0
  shift
  got=$(cd "$work" && "${runner[@]}" "$@" 2>&1 >/dev/null) || status=$?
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
hint data_folder "$root${sep}terminal$sep" \
  "$root${sep}terminal$sep$missing; this is the platform's data folder: the status files are in its MQL4${sep}Files$sep"
# shellcheck disable=SC2016 # the variables as written, unexpanded
for variable in '$HOME' '${HOME}' '%APPDATA%'; do
  hint "variable_$variable" "$variable${sep}files$sep" \
    "$variable${sep}files$sep$missing; \"$variable\" is not expanded: write the full path in Path.txt"
done
hint names_the_status_file "$files${sep}StatusEURUSD.csv" \
  "$files${sep}StatusEURUSD.csv$missing; Path.txt names the status file itself: write the folder that holds it, $files$sep"
hint empty_first_line "" \
  "$missing; the first line of Path.txt is empty: the files were looked for in the folder the program was started in, $root"
hint path_txt_txt "$files$sep" \
  "$root${sep}path_txt_txt${sep}Path.txt: file not found; there is $root${sep}path_txt_txt${sep}Path.txt.txt: rename it to Path.txt" \
  Path.txt.txt
folder_hint status_folder_as_folder "$files" \
  "$files${sep}Path.txt: file not found; FOLDER is the folder that holds Path.txt, and this one holds the status files"
# Windows refuses a name with a tab in it rather than finding no such file.
if [ "$sep" = / ]; then
  hint ends_in_a_tab "$files$sep"$'\t' \
    "$files$sep\\x09$missing; the folder in Path.txt ends in a tab"
  # Only Linux has the Wine prefix's folders, names that tell case apart, and links in common use.
  hint windows_path "C:\\users\\trader\\MQL4\\Files\\" \
    "C:\\users\\trader\\MQL4\\Files\\$missing; this is a Windows path: on Linux write the Wine prefix's folder, <prefix>/drive_c/users/trader/MQL4/Files/"
  hint path_txt_in_lower_case "$files$sep" \
    "$root/path_txt_in_lower_case/Path.txt: file not found; there is $root/path_txt_in_lower_case/path.txt: rename it to Path.txt" \
    path.txt
  mkdir -p "$work/linked"
  ln -s "$work/gone/StatusEURUSD.csv" "$work/linked/StatusEURUSD.csv"
  hint broken_link "$root/linked/" \
    "$root/linked/$missing; it is a link to $work/gone/StatusEURUSD.csv, which does not exist"
else
  hint ends_in_a_tab "$files$sep"$'\t' \
    "$files$sep\\x09StatusEURUSD.csv: cannot be opened: @ANY@; the folder in Path.txt ends in a tab"
  # A folder in double quotes with its final backslash, as a user types it in a command prompt:
  # Windows hands it over with a quote in place of that backslash's end.
  printf '@"%s" "%s\\"\r\n' "$(winepath -w "$tool")" "$root${sep}no_final_separator" \
    >"$work/quoted_folder.bat"
  check quoted_folder_through_cmd fails_with_hint \
    "${files}$missing; the folder in Path.txt must end with \"$sep\"" \
    cmd /c "$(system_path "$work/quoted_folder.bat")"
fi

checks_summary "setup hints"
