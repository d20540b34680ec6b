#!/usr/bin/env bash
# kestrova-check end to end: small status folders, the exact output, the exit status.
set -u
tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0 passed=0

# A folder with the tool, a Path.txt naming data/, and the two status files.
# case NAME EUR-CONTENT GBP-CONTENT EXPECTED-STATUS EXPECTED-STDOUT [EXPECTED-STDERR]
case_() {
  local name=$1 eur=$2 gbp=$3 status=$4 out=$5 err=${6:-}
  local dir=$work/$name
  mkdir -p "$dir/data"
  cp "$tool" "$dir/kestrova-check"
  printf '%s/data/\r\n' "$dir" > "$dir/Path.txt"
  [ "$eur" != MISSING ] && printf '%b' "$eur" > "$dir/data/StatusEURUSD.csv"
  [ "$gbp" != MISSING ] && printf '%b' "$gbp" > "$dir/data/StatusGBPUSD.csv"
  check "$name" "$status" "$out" "${err//@DIR@/$dir}" "$dir/kestrova-check"
}

check() {
  local name=$1 status=$2 out=$3 err=$4
  shift 4
  local got_out got_err got_status
  got_out=$(cd "$work" && LC_ALL=C "$@" 2>"$work/stderr")
  got_status=$?
  got_err=$(cat "$work/stderr")
  if [ "$got_status" = "$status" ] && [ "$got_out" = "$out" ] && [ "$got_err" = "$err" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s\n  status %s (want %s)\n  stdout:\n%s\n  want:\n%s\n  stderr: %s\n  want:   %s\n' \
      "$name" "$got_status" "$status" "$got_out" "$out" "$got_err" "$err"
  fi
}

both_ready=$'EUR/USD: ready\nGBP/USD: ready'

case_ refreshed '1,0.5,-1,1,120.4\r\n' '-1,1,1,1,-35.2\r\n' 0 "$both_ready
EUR/USD lights: green light-yellow red green red
GBP/USD lights: red green green green green
Profit: (\$35)"

case_ signals_of_two '2,2,2,2,-10\n' '1,1,1,1,5\n' 0 "$both_ready
EUR/USD lights: light-yellow light-yellow light-yellow light-yellow green
GBP/USD lights: green green green green green
Profit: (\$10)"

case_ one_value_per_line '1\n1\n1\n1\n1234567\n' '"0","0","0","0","999.5",x\n' 0 "$both_ready
EUR/USD lights: green green green green green
GBP/USD lights: light-yellow light-yellow light-yellow light-yellow red
Profit: \$1,000"

case_ gbp_not_ready '1,1,1,1,5\n' '   ,1,1,1,1\n' 3 $'EUR/USD: ready\nGBP/USD: not ready'
case_ neither_ready '\n' '""\n' 3 $'EUR/USD: not ready\nGBP/USD: not ready'

case_ missing_status_file MISSING '1,1,1,1,5' 1 '' 'error: @DIR@/data/StatusEURUSD.csv: file not found'
case_ empty_status_file '1,1,1,1,5' '' 1 '' 'error: @DIR@/data/StatusGBPUSD.csv: the file ended before field 1 (M signal)'
case_ short_record '1,1,1,1,5' '1,1,1,1' 1 '' 'error: @DIR@/data/StatusGBPUSD.csv: the file ended before field 5 (profit)'
case_ blank_field_after_ready '1,,1,1,5' '1,1,1,1,5' 1 '' 'error: @DIR@/data/StatusEURUSD.csv: field 2 (A signal) is not a number: ""'
case_ signal_out_of_range '1,1,1,1,5' '1,1,40000,1,5' 1 '' 'error: @DIR@/data/StatusGBPUSD.csv: field 3 (V5 signal) is out of range: 40000'

# Path.txt cases: missing, given as FOLDER, and an empty first field (names resolve in the
# working folder).
mkdir -p "$work/nopath"
check missing_path_txt 1 '' "error: $work/nopath/Path.txt: file not found" "$tool" "$work/nopath"
check folder_argument 0 "$both_ready
EUR/USD lights: green light-yellow red green red
GBP/USD lights: red green green green green
Profit: (\$35)" '' "$tool" "$work/refreshed"
mkdir -p "$work/empty_path"
printf ',ignored\n' > "$work/empty_path/Path.txt"
printf '1,1,1,1,5' > "$work/StatusEURUSD.csv"
printf '1,1,1,1,-5' > "$work/StatusGBPUSD.csv"
check empty_status_folder 0 "$both_ready
EUR/USD lights: green green green green green
GBP/USD lights: green green green green green
Profit: (\$5)" '' "$tool" "$work/empty_path"
check usage 2 '' 'usage: kestrova-check [--verbose] [FOLDER]' "$tool" a b
check usage_verbose 2 '' 'usage: kestrova-check [--verbose] [FOLDER]' "$tool" --verbose a b

# Where Path.txt is found: beside the program first; only when there is none there, in
# $XDG_CONFIG_HOME/kestrova, or ~/.config/kestrova when that is unset or not absolute.
# --verbose names the file used on standard error; standard output stays the same.
refreshed_out="$both_ready
EUR/USD lights: green light-yellow red green red
GBP/USD lights: red green green green green
Profit: (\$35)"
installed=$work/installed
mkdir -p "$installed" "$work/xdg/kestrova" "$work/home/.config/kestrova"
cp "$tool" "$installed/kestrova-check"
cp "$work/refreshed/Path.txt" "$work/xdg/kestrova/Path.txt"
cp "$work/refreshed/Path.txt" "$work/home/.config/kestrova/Path.txt"
in_env() { env -u XDG_CONFIG_HOME "$@"; }
check config_folder 0 "$refreshed_out" '' \
  in_env XDG_CONFIG_HOME="$work/xdg" HOME="$work/nohome" "$installed/kestrova-check"
check config_folder_verbose 0 "$refreshed_out" "Path.txt: $work/xdg/kestrova/Path.txt" \
  in_env XDG_CONFIG_HOME="$work/xdg" HOME="$work/nohome" "$installed/kestrova-check" --verbose
check config_folder_from_home 0 "$refreshed_out" "Path.txt: $work/home/.config/kestrova/Path.txt" \
  in_env HOME="$work/home" "$installed/kestrova-check" --verbose
check relative_xdg_ignored 0 "$refreshed_out" "Path.txt: $work/home/.config/kestrova/Path.txt" \
  in_env XDG_CONFIG_HOME=xdg HOME="$work/home" "$installed/kestrova-check" --verbose
check beside_first 0 "$refreshed_out" "Path.txt: $work/refreshed/Path.txt" \
  in_env XDG_CONFIG_HOME="$work/xdg" "$work/refreshed/kestrova-check" --verbose
check folder_verbose 0 "$refreshed_out" "Path.txt: $work/refreshed/Path.txt" \
  in_env XDG_CONFIG_HOME="$work/xdg" "$tool" --verbose "$work/refreshed"
check folder_only 1 '' "error: $work/nopath/Path.txt: file not found" \
  in_env XDG_CONFIG_HOME="$work/xdg" "$tool" "$work/nopath"
check neither_place 1 '' \
  "error: $installed/Path.txt: file not found, nor $work/nohome/.config/kestrova/Path.txt" \
  in_env HOME="$work/nohome" "$installed/kestrova-check" --verbose

echo "check tool: $passed passed, $failed failed"
[ "$failed" = 0 ]
