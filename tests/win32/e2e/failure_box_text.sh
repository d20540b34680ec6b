#!/usr/bin/env bash
# The failure message as the trader reads it on the screen: a screenshot of kestrova.exe's box,
# read back, holds every word of the message, however long its paths: a status folder as deep
# as the trading platform's, named without its final separator, and no Path.txt beside a
# program unpacked deep in a user's folder.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../../harness/screen_text.sh
source "$(dirname "$0")/../../harness/screen_text.sh"

app_dir="$e2e_work/users/trader/Downloads/kestrova-1.0.0-win32/kestrova-1.0.0-win32"
status_dir="$e2e_work/users/trader/AppData/Roaming/MetaQuotes/Terminal/3A9F7C51D27E48B6A1C9E5F7284D93BE/MQL4/Files"
mkdir -p "$app_dir" "$status_dir"
cp "$KESTROVA_EXE" "$app_dir/kestrova.exe"
start_desktop
start_wine
write_every_status 1,1,1,1,1
# The temporary folder's random name is no word a reader could check.
work_dir=$(winepath -w "$e2e_work")

# expect_box_text MESSAGE: kestrova.exe's failure box shows MESSAGE and the closing sentence.
expect_box_text() {
  local box
  start_kestrova
  box=$(find_window '^Kestrova$' "$kWineStartSeconds") || fail "no error message appeared"
  expect_text_shown "$box" "${1//"$work_dir"/}

Kestrova ends now." "$e2e_work"
  pass "every word read back from the screen: ${1//"$work_dir"/…}"
  press_return_in "$box"
  wait_kestrova
}

folder=$(winepath -w "$status_dir")
printf '%s\r\n' "$folder" >"$app_dir/Path.txt"
expect_box_text "${folder}StatusEURUSD.csv: file not found; the folder in Path.txt must end with \"\\\""

rm "$app_dir/Path.txt"
expect_box_text "$(winepath -w "$app_dir")\\Path.txt: file not found"
