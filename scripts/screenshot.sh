#!/usr/bin/env bash
# Makes docs/screenshot.png: the real window, frame and all, under a private X display with
# openbox, after its first poll has shown a set of status files.
#   scripts/screenshot.sh [BUILD_DIR]   (default build, the default preset's, built if needed)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
if [ -z "${1:-}" ]; then
  # shellcheck source-path=SCRIPTDIR source=lib/build.sh
  source "$root/scripts/lib/build.sh"
  (cd "$root" && preset_build "$build/screenshot-build.log" default kestrova window_facts pair_table) ||
    [ $? = 2 ]
fi
export KESTROVA_BIN="$build/app/kestrova" KESTROVA_WINDOW_FACTS="$build/tests/harness/window_facts"
export KESTROVA_PAIR_TABLE="$build/tests/harness/pair_table"
# shellcheck source-path=SCRIPTDIR source=../tests/qt/e2e/x_session.sh
source "$root/tests/qt/e2e/x_session.sh"

start_x_session
write_every_status '1,1,1,1,1520.40' '-1,0,1,1,-35.20'
install_program "$status_dir/"
start_program
window=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"

for _ in $(seq 150); do
  all_light_yellow "$(light_colours "$window")" || break
  sleep 0.1
done
all_light_yellow "$(light_colours "$window")" && fail "the first poll never came"
sleep 0.3
mkdir -p "$root/docs"
import -frame -window "$window" "$root/docs/screenshot.png"
echo "wrote $root/docs/screenshot.png"
