#!/usr/bin/env bash
# The failure message as the trader reads it on the screen: a screenshot of the box, read back,
# holds every word of the message, however long its paths. Each case sets up a program folder
# and a status folder as deep as real ones.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source-path=SCRIPTDIR source=../../harness/screen_text.sh
source "$(dirname "$0")/../../harness/screen_text.sh"

start_x_session

# The trading platform's files folder inside a Wine prefix, and a program unpacked into the home.
export HOME="$session_dir/home/trader"
wine_files="$HOME/.wine/drive_c/users/trader/AppData/Roaming/MetaQuotes/Terminal/3A9F7C51D27E48B6A1C9E5F7284D93BE/MQL4/Files"
app_dir="$HOME/Applications/kestrova-1.0.0-linux-x86_64/bin"
status_dir=$wine_files  # where write_every_status writes
mkdir -p "$wine_files" "$app_dir"
write_every_status 1,1,1,1,1

# Each case: what Path.txt holds (or "none"), and the message.
cases=(
  "$wine_files|${wine_files}StatusEURUSD.csv: file not found; the folder in Path.txt must end with \"/\""
  "none|$app_dir/Path.txt: file not found, nor $HOME/.config/kestrova/Path.txt"
)
for case in "${cases[@]}"; do
  IFS='|' read -r path_text message <<<"$case"
  note "case: Path.txt '$path_text'"
  rm -f "$app_dir/Path.txt"
  install_program "$path_text"
  start_program
  box=$(wait_for_window "$kFailureCaption") || fail "no failure message appeared"
  # The temporary folder's random name is no word a reader could check.
  expect_text_shown "$box" "${message//"$session_dir"/}

Kestrova ends now." "$session_dir"
  note "  every word read back from the screen"
  press_return_in "$box"
  wait_for_exit 10
done
echo "failure_box_text: passed"
