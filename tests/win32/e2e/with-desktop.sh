#!/usr/bin/env bash
# Runs a command on a private X display with openbox, with WINEPREFIX set to a fresh Wine
# prefix whose server and services stay up until the command ends, and KESTROVA_WINE_TEMPLATE
# to a booted prefix that each end-to-end check copies; e.g. the tests of the Windows build:
#   tests/win32/e2e/with-desktop.sh ctest --preset win32
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
start_desktop
make_wine_template
start_wine
"$@"
