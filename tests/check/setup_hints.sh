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
# one with no files at all, a platform's data folder, whose MQL4 files folder holds them, one
# whose name holds a comma, and a platform whose Common files folder holds them, beside a data
# folder's empty files folder.
mkdir -p "$work/empty" "$work/terminal/MQL4/Files" "$work/platform/Terminal/0A1B/MQL4/Files"
: "${KESTROVA_PAIR_TABLE:?KESTROVA_PAIR_TABLE must name the built pair_table program}"
mapfile -t status_files < <("${runner[@]}" "$KESTROVA_PAIR_TABLE" | tr -d '\r' | cut -d' ' -f2)
((${#status_files[@]} > 0)) || { echo "FAIL: pair_table printed no pair"; exit 1; }
for dir in files semicolons tabs empty_value Broker,Ltd platform/Terminal/Common/Files; do
  mkdir -p "$work/$dir"
  for file in "${status_files[@]}"; do printf '1,0,-1,1,250.75\r\n' >"$work/$dir/$file"; done
done
printf '1;0;-1;1;250.75\r\n' >"$work/semicolons/StatusEURUSD.csv"
printf '1\t0\t-1\t1\t250.75\r\n' >"$work/tabs/StatusEURUSD.csv"
printf '2147483647,0,-1,1,250.75\r\n' >"$work/empty_value/StatusEURUSD.csv"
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
mkdir -p "$work/path_txt_as_folder"
printf '%s\r\n' "$files$sep" >"$work/path_txt_as_folder/Path.txt"
folder_hint path_txt_as_folder "$root${sep}path_txt_as_folder${sep}Path.txt" \
  "$root${sep}path_txt_as_folder${sep}Path.txt${sep}Path.txt: file not found; FOLDER is the folder that holds Path.txt, not the file itself: give $root${sep}path_txt_as_folder$sep"
hint comma_in_folder "$root${sep}Broker,Ltd$sep" \
  "$root${sep}Broker$missing; Path.txt's first field ended at a comma: a path that holds one goes in double quotes"
# A comma whose line does not name a folder is only the end of the first field.
hint comma_before_other_text "$root${sep}Broker,Ltd, comment" "$root${sep}Broker$missing"
data_files=$root${sep}platform${sep}Terminal${sep}0A1B${sep}MQL4${sep}Files$sep
hint common_folder "$data_files" \
  "$data_files$missing; it is in the platform's Common folder, $root${sep}platform${sep}Terminal${sep}Common${sep}Files$sep, where an Expert Advisor writes with FILE_COMMON: write that folder in Path.txt"
hint empty_value "$root${sep}empty_value$sep" \
  "$root${sep}empty_value${sep}StatusEURUSD.csv: field 1 (M signal) is out of range: 2147483647; it is the platform's EMPTY_VALUE: the writer should write 0 or the last value instead"
# Windows refuses a name with a tab in it rather than finding no such file.
if [ "$sep" = / ]; then
  hint ends_in_a_tab "$files$sep"$'\t' \
    "$files$sep\\x09$missing; the folder in Path.txt ends in a tab"
  # Only Linux has the Wine prefix's folders, names that tell case apart, and links in common use.
  # Wine's C: is the prefix's drive_c: the prefix is named where it exists ($WINEPREFIX, else
  # ~/.wine, as an empty WINEPREFIX leaves it); its Z: is the Linux root.
  windows_files="C:\\users\\trader\\MQL4\\Files\\"
  WINEPREFIX=$work/no_prefix hint windows_path "$windows_files" \
    "$windows_files$missing; this is a Windows path: on Linux write the Wine prefix's folder, <prefix>/drive_c/users/trader/MQL4/Files/"
  mkdir -p "$work/prefix" "$work/home/.wine"
  WINEPREFIX=$work/prefix hint windows_path_in_prefix "$windows_files" \
    "$windows_files$missing; this is a Windows path: on Linux write the Wine prefix's folder, $work/prefix/drive_c/users/trader/MQL4/Files/"
  WINEPREFIX='' HOME=$work/home hint windows_path_in_home_prefix "$windows_files" \
    "$windows_files$missing; this is a Windows path: on Linux write the Wine prefix's folder, $work/home/.wine/drive_c/users/trader/MQL4/Files/"
  z_files="Z:${work//\//\\}\\files\\"
  hint z_drive_path "$z_files" \
    "$z_files$missing; this is a Windows path: Wine's Z: is /, so on Linux write $work/files/"
  # Names that tell case apart: a status file, and a part of the folder, in another case.
  mkdir -p "$work/lower_case" "$work/cased/users/trader"
  printf '1,0,-1,1,250.75\r\n' >"$work/lower_case/statuseurusd.csv"
  hint status_file_in_lower_case "$root/lower_case/" \
    "$root/lower_case/$missing; there is $root/lower_case/statuseurusd.csv: names tell case apart, and the monitor reads StatusEURUSD.csv"
  hint folder_part_in_other_case "$root/cased/Users/trader/" \
    "$root/cased/Users/trader/$missing; $root/cased/ holds users, not Users: names tell case apart"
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
