#!/usr/bin/env bash
# A failure at start-up shows its message above all windows and never the monitor; pressing
# Return dismisses it and the program ends with a failure status.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

start_x_session

# Each case: what Path.txt holds (or "none"), then the two status files' contents, "-" for a
# missing file.
cases=(
  "none|1,1,1,1,1|1,1,1,1,1"
  "$status_dir/|-|1,1,1,1,1"
  "$status_dir/|1,1,1,1,1|-"
  "$status_dir/missing/|1,1,1,1,1|1,1,1,1,1"
)
for case in "${cases[@]}"; do
  IFS='|' read -r path_text eur gbp <<<"$case"
  note "case: Path.txt '$path_text', EUR '$eur', GBP '$gbp'"
  rm -f "$status_dir"/Status*.csv "$app_dir/Path.txt"
  [ "$eur" = - ] || write_status EUR "$eur"
  [ "$gbp" = - ] || write_status GBP "$gbp"
  install_program "$path_text"
  start_program
  expect_startup_message
done
echo "startup_failure: passed"
