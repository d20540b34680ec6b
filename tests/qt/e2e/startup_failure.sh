#!/usr/bin/env bash
# A failure at start-up shows its message above all windows and never the monitor, and tells a
# terminal too, as "kestrova: <message>" on standard error; pressing Return dismisses the
# message and the program ends with a failure status.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

start_x_session

# Each case: what Path.txt holds (or "none"), the two status files' contents ("-" for a missing
# file), and the start of the message.
cases=(
  "none|1,1,1,1,1|1,1,1,1,1|$app_dir/Path.txt: file not found, nor $HOME/.config/kestrova/Path.txt"
  "$status_dir/|-|1,1,1,1,1|$status_dir/StatusEURUSD.csv: file not found"
  "$status_dir/|1,1,1,1,1|-|$status_dir/StatusGBPUSD.csv: file not found"
  "$status_dir/missing/|1,1,1,1,1|1,1,1,1,1|$status_dir/missing/StatusEURUSD.csv: file not found; the folder $status_dir/missing/ does not exist"
  # A folder without its final separator: the message says what to fix.
  "$status_dir|1,1,1,1,1|1,1,1,1,1|${status_dir}StatusEURUSD.csv: file not found; the folder in Path.txt must end with \"/\""
  # A folder name that would read reversed, or would start a new line, is shown escaped.
  "$status_dir/"$'\xe2\x80\xae'"vsc.exe"$'\xe2\x80\xa8'"/|1,1,1,1,1|1,1,1,1,1|$status_dir/\\u202Evsc.exe\\u2028/StatusEURUSD.csv: file not found; the folder $status_dir/\\u202Evsc.exe\\u2028/ does not exist"
)
for case in "${cases[@]}"; do
  IFS='|' read -r path_text eur gbp message <<<"$case"
  note "case: Path.txt '$path_text', EUR '$eur', GBP '$gbp'"
  rm -f "$status_dir"/Status*.csv "$app_dir/Path.txt"
  [ "$eur" = - ] || write_status EUR "$eur"
  [ "$gbp" = - ] || write_status GBP "$gbp"
  install_program "$path_text"
  start_program
  expect_startup_message
  told=$(cat "$session_dir/kestrova.log")
  [[ "$told" == "kestrova: $message"* ]] || fail "standard error holds: $told"
done
echo "startup_failure: passed"
