#!/usr/bin/env bash
# kestrova-check end to end: small status folders, the exact output, the exit status.
set -u
tool=$(realpath "$1")
version=$2  # the project's, as CMake has it
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source-path=SCRIPTDIR source=../harness/checks.sh
source "$(dirname "$0")/../harness/checks.sh"

# The pair table, in its order: each pair's name and status file.
: "${KESTROVA_PAIR_TABLE:?KESTROVA_PAIR_TABLE must name the built pair_table program}"
pair_names=() status_files=()
while read -r name file; do pair_names+=("$name") status_files+=("$file"); done \
  < <("$KESTROVA_PAIR_TABLE")
((${#status_files[@]} > 1)) || { echo "FAIL: pair_table printed ${#status_files[@]} pairs"; exit 1; }

# each_pair FIRST OTHERS: one line for each pair, its name and then FIRST for the first pair,
# OTHERS for every other.
each_pair() {
  local index
  for index in "${!pair_names[@]}"; do
    ((index == 0)) || printf '\n'
    printf '%s' "${pair_names[index]}"
    if ((index == 0)); then printf '%s' "$1"; else printf '%s' "$2"; fi
  done
}

# blank_after_first DIR: what stderr tells of every pair but the first, each not ready with a
# blank first field in DIR/data.
blank_after_first() {
  local index
  for index in "${!pair_names[@]}"; do
    ((index == 0)) && continue
    ((index == 1)) || printf '\n'
    printf '%s is not ready: the first field of %s/data/%s is blank' "${pair_names[index]}" "$1" \
      "${status_files[index]}"
  done
}

# tell_unless MESSAGE COMMAND...: COMMAND's success; MESSAGE is shown when it fails.
tell_unless() {
  local message=$1
  shift
  "$@" && return 0
  printf '  %s\n' "$message"
  return 1
}

# A folder with the tool, a Path.txt naming data/, and every pair's status file: the first
# pair's holds FIRST, every other pair's OTHERS, each left out when MISSING.
# folder NAME FIRST OTHERS
folder() {
  local dir=$work/$1 first=$2 others=$3 file
  mkdir -p "$dir/data"
  cp "$tool" "$dir/kestrova-check"
  printf '%s/data/\r\n' "$dir" > "$dir/Path.txt"
  [ "$first" != MISSING ] && printf '%b' "$first" > "$dir/data/${status_files[0]}"
  for file in "${status_files[@]:1}"; do
    [ "$others" != MISSING ] && printf '%b' "$others" > "$dir/data/$file"
  done
}

# The tool in such a folder, run without FOLDER.
# case NAME FIRST OTHERS EXPECTED-STATUS EXPECTED-STDOUT [EXPECTED-STDERR]
case_() {
  local name=$1 status=$4 out=$5 err=${6:-}
  folder "$1" "$2" "$3"
  check "$name" runs "$status" "$out" "${err//@DIR@/$work/$name}" "$work/$name/kestrova-check"
}

# runs EXPECTED-STATUS EXPECTED-STDOUT EXPECTED-STDERR COMMAND...: with --verbose, the
# status files' write-time lines are left out of stderr (their text is the clock's).
runs() {
  local status=$1 out=$2 err=$3
  shift 3
  local got_out got_err got_status
  got_out=$(cd "$work" && LC_ALL=C "$@" 2>"$work/stderr")
  got_status=$?
  case " $* " in
    *" --verbose "*) got_err=$(grep -v '^Status[A-Z]*USD\.csv written ' "$work/stderr") ;;
    *) got_err=$(cat "$work/stderr") ;;
  esac
  [ "$got_status" = "$status" ] && [ "$got_out" = "$out" ] && [ "$got_err" = "$err" ] && return 0
  printf '  status %s (want %s)\n  stdout:\n%s\n  want:\n%s\n  stderr: %s\n  want:   %s\n' \
    "$got_status" "$status" "$got_out" "$out" "$got_err" "$err"
  return 1
}

all_ready=$(each_pair ': ready' ': ready')

case_ refreshed '1,0.5,-1,1,120.4\r\n' '-1,1,1,1,-35.2\r\n' 0 "$all_ready
$(each_pair ' lights: M green, A light-yellow, V5 red, V3 green, T red' \
  ' lights: M red, A green, V5 green, V3 green, T green')
Profit: (\$35)"

# kept_colour FIELD LETTER VALUE: the note for a signal of the first pair that leaves its light
# as it was.
kept_colour() {
  printf 'note: %s field %s (%s signal) is %s, which has no colour: the %s %s light keeps its colour' \
    "${status_files[0]}" "$1" "$2" "$3" "${pair_names[0]}" "$2"
}

case_ signals_of_two '2,2,2,2,-10\n' '1,1,1,1,5\n' 0 "$all_ready
$(each_pair ' lights: M light-yellow, A light-yellow, V5 light-yellow, V3 light-yellow, T green' \
  ' lights: M green, A green, V5 green, V3 green, T green')
Profit: (\$10)" "$(kept_colour 1 M 2)
$(kept_colour 2 A 2)
$(kept_colour 3 V5 2)
$(kept_colour 4 V3 2)"
# Only the signals without a colour are told, and the exit status stays that of a refresh.
case_ signals_without_colour '1,-2,0,7,5\n' '1,1,1,1,5\n' 0 "$all_ready
$(each_pair ' lights: M green, A light-yellow, V5 light-yellow, V3 light-yellow, T red' \
  ' lights: M green, A green, V5 green, V3 green, T green')
Profit: \$5" "$(kept_colour 2 A -2)
$(kept_colour 4 V3 7)"

case_ one_value_per_line '1\n1\n1\n1\n1234567\n' '"0","0","0","0","999.5",x\n' 0 "$all_ready
$(each_pair ' lights: M green, A green, V5 green, V3 green, T green' \
  ' lights: M light-yellow, A light-yellow, V5 light-yellow, V3 light-yellow, T red')
Profit: \$1,000"

# A pair not ready says why on stderr.
case_ gbp_not_ready '1,1,1,1,5\n' '   ,1,1,1,1\n' 3 "$(each_pair ': ready' ': not ready')" \
  "$(blank_after_first @DIR@)"
case_ neither_ready '\n' '""\n' 3 "$(each_pair ': not ready' ': not ready')" \
  "EUR/USD is not ready: the first field of @DIR@/data/StatusEURUSD.csv is blank
$(blank_after_first @DIR@)"

case_ missing_status_file MISSING '1,1,1,1,5' 1 '' 'error: @DIR@/data/StatusEURUSD.csv: file not found'
case_ empty_status_file '1,1,1,1,5' '' 1 '' 'error: @DIR@/data/StatusGBPUSD.csv: the file ended before field 1 (M signal)'
case_ short_record '1,1,1,1,5' '1,1,1,1' 1 '' 'error: @DIR@/data/StatusGBPUSD.csv: the file ended before field 5 (profit)'
case_ blank_field_after_ready '1,,1,1,5' '1,1,1,1,5' 1 '' 'error: @DIR@/data/StatusEURUSD.csv: field 2 (A signal) is not a number: ""'
case_ c1_control_in_field '1,1,1,"\xc2\x9b2J\x1b[0m",5' '1,1,1,1,5' 1 '' 'error: @DIR@/data/StatusEURUSD.csv: field 4 (V3 signal) is not a number: "\xC2\x9B2J\x1B[0m"'
case_ signal_out_of_range '1,1,1,1,5' '1,1,40000,1,5' 1 '' 'error: @DIR@/data/StatusGBPUSD.csv: field 3 (V5 signal) is out of range: 40000'

# Path.txt cases: missing, given as FOLDER, and an empty first field (names resolve in the
# working folder).
mkdir -p "$work/nopath"
check missing_path_txt runs 1 '' "error: $work/nopath/Path.txt: file not found" "$tool" "$work/nopath"
check folder_argument runs 0 "$all_ready
$(each_pair ' lights: M green, A light-yellow, V5 red, V3 green, T red' \
  ' lights: M red, A green, V5 green, V3 green, T green')
Profit: (\$35)" '' "$tool" "$work/refreshed"
mkdir -p "$work/empty_path"
printf ',ignored\n' > "$work/empty_path/Path.txt"
printf '1,1,1,1,5' > "$work/${status_files[0]}"
for file in "${status_files[@]:1}"; do printf '1,1,1,1,-5' > "$work/$file"; done
check empty_status_folder runs 0 "$all_ready
$(each_pair ' lights: M green, A green, V5 green, V3 green, T green' \
  ' lights: M green, A green, V5 green, V3 green, T green')
Profit: (\$5)" '' "$tool" "$work/empty_path"
# The command line: options anywhere, "--" before a folder that begins with "-".
usage='usage: kestrova-check [--verbose] [--stale-after SECONDS] [FOLDER]
       kestrova-check --help | --version'
check two_folders runs 2 '' "error: one FOLDER at most, and 2 are given
$usage" "$tool" a b
check two_folders_verbose runs 2 '' "error: one FOLDER at most, and 2 are given
$usage" "$tool" --verbose a b
check empty_folder runs 2 '' "error: FOLDER is empty: give the folder that holds Path.txt
$usage" "$tool" ""
for help in --help -h; do
  check "help_$help" runs 0 "$usage" '' sh -c "\"\$0\" $help | head -n 2" "$tool"
done
check help_status runs 0 '' '' sh -c "\"\$0\" --help >/dev/null" "$tool"
check help_before_folders runs 0 '' '' sh -c "\"\$0\" a b --help >/dev/null" "$tool"
check version runs 0 "kestrova-check $version" '' "$tool" --version
for option in --frobnicate -v -- -H --Help; do
  [ "$option" = -- ] && continue
  check "unknown_option_$option" runs 2 '' "error: unknown option $option
$usage" "$tool" "$option" "$work/refreshed"
done
check unknown_option_after_folder runs 2 '' "error: unknown option -x
$usage" "$tool" "$work/refreshed" -x
check unknown_option_before_help runs 2 '' "error: unknown option -x
$usage" "$tool" -x --help
mkdir -p "$work/-dashed"
cp "$work/refreshed/Path.txt" "$work/-dashed/Path.txt"
check dashed_folder_after_double_dash runs 0 "$all_ready
$(each_pair ' lights: M green, A light-yellow, V5 red, V3 green, T red' \
  ' lights: M red, A green, V5 green, V3 green, T green')
Profit: (\$35)" '' "$tool" -- -dashed
check dashed_folder_without_double_dash runs 2 '' "error: unknown option -dashed
$usage" "$tool" -dashed

# Outside text in a message is escaped: a terminal's control sequences in an option and in a
# folder's name (the Path.txt line of --verbose, a pair not ready) are shown, not obeyed.
check escaped_option runs 2 '' "error: unknown option --x\\x1B]0;title\\x07
$usage" "$tool" $'--x\e]0;title\a'
escaped=$'escaped\e[2J\a'
folder "$escaped" '1,1,1,1,5\n' ',1,1,1,1\n'
check escaped_folder runs 3 "$(each_pair ': ready' ': not ready')" \
  "Path.txt: $work/escaped\\x1B[2J\\x07/Path.txt
$(blank_after_first "$work/escaped\\x1B[2J\\x07")" \
  "$tool" --verbose "$work/$escaped"

# An empty Path.txt fails after the tries, a second, with --verbose as without: the one read of
# Path.txt is the cycle's.
mkdir -p "$work/empty_path_txt"
: >"$work/empty_path_txt/Path.txt"
for verbose in "" --verbose; do
  start=$(date +%s%N)
  check "empty_path_txt${verbose:+_verbose}" runs 1 '' \
    "error: $work/empty_path_txt/Path.txt: the file ended before field 1 (status folder)" \
    "$tool" $verbose "$work/empty_path_txt"
  elapsed_ms=$((($(date +%s%N) - start) / 1000000))
  check "empty_path_txt${verbose:+_verbose}_after_the_tries" \
    tell_unless "failed after $elapsed_ms ms, before the tries' second" test "$elapsed_ms" -ge 1000
done
# The tries wait out their pauses: the processor time of that second is a small part of it.
cpu_ms=$( (TIMEFORMAT='%3U %3S' && time "$tool" "$work/empty_path_txt" >/dev/null 2>&1) 2>&1 |
  awk '{printf "%d", ($1 + $2) * 1000}')
check empty_path_txt_waits \
  tell_unless "the tries took $cpu_ms ms of processor time, as if they did not wait" \
  test "$cpu_ms" -lt 300

# Where Path.txt is found: beside the program first; only when there is none there, in
# $XDG_CONFIG_HOME/kestrova, or ~/.config/kestrova when that is unset or not absolute.
# --verbose names the file used on standard error; standard output stays the same.
refreshed_out="$all_ready
$(each_pair ' lights: M green, A light-yellow, V5 red, V3 green, T red' \
  ' lights: M red, A green, V5 green, V3 green, T green')
Profit: (\$35)"
installed=$work/installed
mkdir -p "$installed" "$work/xdg/kestrova" "$work/home/.config/kestrova"
cp "$tool" "$installed/kestrova-check"
cp "$work/refreshed/Path.txt" "$work/xdg/kestrova/Path.txt"
cp "$work/refreshed/Path.txt" "$work/home/.config/kestrova/Path.txt"
in_env() { env -u XDG_CONFIG_HOME "$@"; }
check config_folder runs 0 "$refreshed_out" '' \
  in_env XDG_CONFIG_HOME="$work/xdg" HOME="$work/nohome" "$installed/kestrova-check"
check config_folder_verbose runs 0 "$refreshed_out" "Path.txt: $work/xdg/kestrova/Path.txt" \
  in_env XDG_CONFIG_HOME="$work/xdg" HOME="$work/nohome" "$installed/kestrova-check" --verbose
check config_folder_from_home runs 0 "$refreshed_out" "Path.txt: $work/home/.config/kestrova/Path.txt" \
  in_env HOME="$work/home" "$installed/kestrova-check" --verbose
check relative_xdg_ignored runs 0 "$refreshed_out" "Path.txt: $work/home/.config/kestrova/Path.txt" \
  in_env XDG_CONFIG_HOME=xdg HOME="$work/home" "$installed/kestrova-check" --verbose
check beside_first runs 0 "$refreshed_out" "Path.txt: $work/refreshed/Path.txt" \
  in_env XDG_CONFIG_HOME="$work/xdg" "$work/refreshed/kestrova-check" --verbose
check folder_verbose runs 0 "$refreshed_out" "Path.txt: $work/refreshed/Path.txt" \
  in_env XDG_CONFIG_HOME="$work/xdg" "$tool" --verbose "$work/refreshed"
check folder_only runs 1 '' "error: $work/nopath/Path.txt: file not found" \
  in_env XDG_CONFIG_HOME="$work/xdg" "$tool" "$work/nopath"
check neither_place runs 1 '' \
  "error: $installed/Path.txt: file not found, nor $work/nohome/.config/kestrova/Path.txt" \
  in_env HOME="$work/nohome" "$installed/kestrova-check" --verbose

# Regional grouping, with locales compiled here (LOCPATH) so that none need be installed. pt_PT
# has no thousands separator and the comma as its decimal separator: the digits stand
# ungrouped. de_DE groups with its point. The C locale, in any character set, and a locale that
# is not installed (which means the C locale) group with a comma.
locales=$work/locales
mkdir -p "$locales"
for locale in pt_PT de_DE; do
  localedef -c -i "$locale" -f UTF-8 "$locales/$locale.UTF-8" >"$work/localedef.log" 2>&1
  check "localedef compiled $locale.UTF-8" \
    tell_unless "none compiled (Debian package locales): $(cat "$work/localedef.log")" \
    test -f "$locales/$locale.UTF-8/LC_NUMERIC"
done
folder regional_gain '1,1,1,1,"1234,5"\r\n' '1,1,1,1,2000000\r\n'
folder regional_loss '1,1,1,1,"-1234567,89"\r\n' '1,1,1,1,5\r\n'
folder point_loss '1,1,1,1,-1234567.89\r\n' '1,1,1,1,5\r\n'
all_green=$(each_pair ' lights: M green, A green, V5 green, V3 green, T green' \
  ' lights: M green, A green, V5 green, V3 green, T green')
regional() {  # regional NAME FOLDER PROFIT-LINE ENVIRONMENT...
  local name=$1 dir=$work/$2 line=$3
  shift 3
  check "$name" runs 0 "$all_ready
$all_green
$line" '' env "$@" LOCPATH="$locales" "$dir/kestrova-check"
}
regional pt_PT_gain regional_gain "Profit: \$1235" LC_ALL=pt_PT.UTF-8
regional pt_PT_loss regional_loss "Profit: (\$1234568)" LC_ALL=pt_PT.UTF-8
regional pt_PT_by_lc_numeric regional_loss "Profit: (\$1234568)" -u LC_ALL LANG=C LC_NUMERIC=pt_PT.UTF-8
regional pt_PT_by_lang regional_loss "Profit: (\$1234568)" -u LC_ALL LC_NUMERIC= LANG=pt_PT.UTF-8
regional de_DE_loss point_loss "Profit: (\$1.234.568)" LC_ALL=de_DE.UTF-8
regional de_DE_gain regional_gain "Profit: \$1.235" LC_ALL=de_DE.UTF-8
regional c_utf8_loss point_loss "Profit: (\$1,234,568)" LC_ALL=C.UTF-8
regional posix_loss point_loss "Profit: (\$1,234,568)" LC_ALL=POSIX
regional no_locale_loss point_loss "Profit: (\$1,234,568)" -u LC_ALL -u LC_NUMERIC -u LANG
regional not_installed_loss point_loss "Profit: (\$1,234,568)" LC_ALL=xx_XX.UTF-8

# An output that cannot be written is a failure, also when the only write is the final flush:
# exit status 1 and the reason on stderr, as coreutils report it.
unwritable() { check "$1" fails_to_write "${@:2}"; }  # unwritable NAME FOLDER full|closed STDERR
fails_to_write() {
  local dir=$work/$1 output=$2 err=$3 got_status got_err
  case $output in
    full) (cd "$work" && LC_ALL=C "$tool" "$dir" >/dev/full 2>"$work/stderr") ;;
    closed) (cd "$work" && LC_ALL=C "$tool" "$dir" >&- 2>"$work/stderr") ;;
  esac
  got_status=$?
  got_err=$(cat "$work/stderr")
  [ "$got_status" = 1 ] && [ "$got_err" = "$err" ] && return 0
  printf '  status %s (want 1)\n  stderr: %s\n  want:   %s\n' "$got_status" "$got_err" "$err"
  return 1
}
unwritable refreshed_to_full_device refreshed full \
  'error: cannot write the output: No space left on device'
unwritable refreshed_to_closed_output refreshed closed \
  'error: cannot write the output: Bad file descriptor'
unwritable not_ready_to_full_device gbp_not_ready full \
  "$(blank_after_first "$work/gbp_not_ready")
error: cannot write the output: No space left on device"
unwritable failure_to_closed_output missing_status_file closed \
  "error: $work/missing_status_file/data/StatusEURUSD.csv: file not found"

# --verbose tells each status file's write time and age, taken from the file as it was read. A
# file not rewritten for longer than the stale limit (60 s unless --stale-after gives it) is a
# note in the window's words, told also without --verbose, and the profit line is marked; the
# exit status stays.
touch -d '2020-01-02 03:04:05 UTC' "$work/refreshed/data/StatusEURUSD.csv"
two_hours_ago=$(($(date +%s) - 7200))
for file in "${status_files[@]:1}"; do touch -d "@$two_hours_ago" "$work/refreshed/data/$file"; done
ages=$(cd "$work" && TZ=UTC LC_ALL=C "$tool" --verbose "$work/refreshed" 2>&1 >/dev/null |
  grep ' written ')
eur_days=$(( ($(date +%s) - $(date -d '2020-01-02 03:04:05 UTC' +%s)) / 86400 ))
eur_note="note: stale, $eur_days days old; StatusEURUSD.csv written 2020-01-02 03:04:05, $eur_days days ago"
want_ages=$eur_note
for file in "${status_files[@]:1}"; do
  want_ages+="
note: stale, 2 h old; $file written $(TZ=UTC date -d "@$two_hours_ago" +%H:%M:%S), 2 h ago"
done
stale_out="${refreshed_out} · old"
check verbose_write_times tell_unless "got:
$ages
  want:
$want_ages" test "$ages" = "$want_ages"
check old_files_noted_without_verbose runs 0 "$stale_out" "$want_ages" \
  env TZ=UTC "$tool" "$work/refreshed"
for file in "${status_files[@]:1}"; do touch "$work/refreshed/data/$file"; done
check only_old_files_noted runs 0 "$stale_out" "$eur_note" env TZ=UTC "$tool" "$work/refreshed"

# The stale limit: --stale-after SECONDS (or =SECONDS) moves it, 0 turns it off, a file written
# in the future counts as just written; a wrong SECONDS is a wrong command line. --keep-going is
# the monitor's, taken and without effect.
eur_file=$work/refreshed/data/StatusEURUSD.csv
touch -d "@$(($(date +%s) - 120))" "$eur_file"
stale_note="note: stale, 2 min old; StatusEURUSD.csv written $(TZ=UTC date -r "$eur_file" +%H:%M:%S), 2 min ago"
check stale_after_below_the_age runs 0 "$stale_out" "$stale_note" \
  env TZ=UTC "$tool" --stale-after 100 "$work/refreshed"
check stale_after_above_the_age runs 0 "$refreshed_out" '' \
  env TZ=UTC "$tool" --stale-after=200 "$work/refreshed"
check stale_after_zero_never_marks runs 0 "$refreshed_out" '' \
  env TZ=UTC "$tool" "$work/refreshed" --stale-after 0
check keep_going_changes_nothing runs 0 "$stale_out" "$stale_note" \
  env TZ=UTC "$tool" --keep-going --stale-after 100 "$work/refreshed"
touch -d '2300-01-01 00:00:00 UTC' "$eur_file"
check future_write_time_is_just_written runs 0 "$refreshed_out" '' "$tool" "$work/refreshed"
wrong_seconds=(-5 abc '' 1.5 ' 5' +5 99999999999)
wrong_told=('"-5"' '"abc"' 'an empty one' '"1.5"' '" 5"' '"+5"' '"99999999999"')
for index in "${!wrong_seconds[@]}"; do
  given=${wrong_told[index]}
  check "stale_after_wrong_${index}" runs 2 '' \
    "error: --stale-after takes SECONDS, a whole number of seconds, 0 or more, and $given is given
$usage" "$tool" --stale-after "${wrong_seconds[index]}" "$work/refreshed"
done
check stale_after_without_seconds runs 2 '' \
  "error: --stale-after needs SECONDS: give a whole number of seconds
$usage" "$tool" "$work/refreshed" --stale-after
check stale_after_equals_empty runs 2 '' \
  "error: --stale-after takes SECONDS, a whole number of seconds, 0 or more, and an empty one is given
$usage" "$tool" --stale-after= "$work/refreshed"

checks_summary "check tool"
