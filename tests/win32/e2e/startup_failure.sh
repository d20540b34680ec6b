#!/usr/bin/env bash
# A failure at start-up (no Path.txt beside the program, then one naming a folder that does not
# exist): an error message that names the file and says what to fix, the monitor window never
# shown, and, once the message is dismissed with a key press, a non-zero exit status.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
start_desktop
start_wine
expect_startup_message 'Kestrova Donn\00e9es\\Path.txt: file not found' 'a start-up failure'
pass "dismissed with Return: exit status $kestrova_status"

printf '%s\\nosuch\\\r\n' "$(winepath -w "$status_dir")" >"$app_dir/Path.txt"
expect_startup_message 'StatusEURUSD.csv: file not found; the folder ' 'a folder that does not exist'
pass "a missing folder: the message says so"

# A folder name that would read reversed (U+202E) is shown escaped: the trace writes the
# message's backslash as \\, where the character itself would be \202e.
printf '\xef\xbb\xbf%s\\\xe2\x80\xaevsc.exe\\\r\n' "$(winepath -w "$status_dir")" >"$app_dir/Path.txt"
expect_startup_message '\\u202Evsc.exe\\StatusEURUSD.csv: file not found' 'a reversing folder name'
pass "a folder name that would read reversed: shown escaped"
