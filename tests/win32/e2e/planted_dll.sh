#!/usr/bin/env bash
# A ZIP unpacked into a folder that already holds a stray oleacc.dll or comctl32.dll: with Wine
# told to prefer the DLLs beside a program over its own (as Windows looks beside a program
# first for any DLL that is not a KnownDLL), a stand-in of each (tests/win32/planted_dll.cpp)
# lies beside kestrova.exe and kestrova-check.exe. A program that loads oleacc.dll by its name
# from that folder gets the stand-in, which writes its marker; kestrova.exe, whose lights are
# read by the accessibility probe from another process, and kestrova-check.exe load neither.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
: "${PLANTED_DLL:?PLANTED_DLL must name the built planted_dll.dll}"
: "${LOAD_BY_NAME_EXE:?LOAD_BY_NAME_EXE must name the built load_by_name.exe}"
: "${ACCESSIBLE_NAMES_EXE:?ACCESSIBLE_NAMES_EXE must name the built accessible_names.exe}"
: "${KESTROVA_CHECK_EXE:?KESTROVA_CHECK_EXE must name the built kestrova-check.exe}"
start_desktop
start_wine
write_ready_pairs
planted=(oleacc.dll comctl32.dll)
for dll in "${planted[@]}"; do cp "$PLANTED_DLL" "$app_dir/$dll"; done
cp "$LOAD_BY_NAME_EXE" "$app_dir/load_by_name.exe"
cp "$KESTROVA_CHECK_EXE" "$app_dir/kestrova-check.exe"
export WINEDLLOVERRIDES="mscoree,mshtml=;oleacc,comctl32=n,b"

markers() { find "$app_dir" -name '*.loaded' -printf '%f ' ; }

(cd "$app_dir" && wine load_by_name.exe oleacc.dll) >/dev/null 2>&1 || true
[ -f "$app_dir/oleacc.dll.loaded" ] ||
  fail "a program loading oleacc.dll by name from beside it did not get the stand-in"
pass "a program that loads oleacc.dll by name from that folder gets the stand-in"
rm -f "$app_dir"/*.loaded

(cd "$app_dir" && wine kestrova-check.exe) >/dev/null 2>&1 || fail "kestrova-check.exe failed beside the stand-ins"
start_kestrova
find_window "$kMonitorCaption" "$kWineStartSeconds" >/dev/null || fail "no monitor window appeared beside the stand-ins"
names=$(print_fact "$ACCESSIBLE_NAMES_EXE" 2>/dev/null | cut -f1 | grep -cE '^[A-Z]{3}/USD [A-Z0-9]+: ' || true)
[ "$names" = 10 ] || fail "the accessibility probe read $names named lights, not 10"
pass "the accessibility probe reads all ten lights"
[ -z "$(markers)" ] || fail "a stand-in was loaded: $(markers)"
pass "neither program loaded a stand-in: ${planted[*]}"

wmctrl -i -c "$(find_window "$kMonitorCaption" 5)"
wait_kestrova
[ "$kestrova_status" = 0 ] || fail "closing the monitor ended it with status $kestrova_status"
[ -z "$(markers)" ] || fail "a stand-in was loaded by the end: $(markers)"
