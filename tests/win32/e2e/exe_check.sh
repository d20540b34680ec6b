#!/usr/bin/env bash
# The programs as built for Windows: 32-bit PE files, kestrova.exe a GUI program, and no DLL
# needed beyond those that come with Windows. Prints their sizes.
#   exe_check.sh KESTROVA_EXE KESTROVA_CHECK_EXE
set -euo pipefail
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}
system_dlls='^(kernel32|user32|gdi32|comctl32|advapi32|shell32|ole32|msvcrt|ws2_32|uxtheme)\.dll$'
status=0

check() {  # check EXE EXPECTED_FILE_TYPE
  local type dlls others
  type=$(file -b "$1")
  case "$type" in
    "$2"*) echo "ok: $(basename "$1"): $type" ;;
    *) echo "FAIL: $(basename "$1") is \"$type\", not \"$2\"" >&2; status=1 ;;
  esac
  dlls=$("$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u)
  others=$(grep -Ev "$system_dlls" <<<"$dlls" || true)
  if [ -n "$others" ]; then
    echo "FAIL: $(basename "$1") needs DLLs beyond the system's: $others" >&2
    status=1
  else
    echo "ok: $(basename "$1") needs only $(tr '\n' ' ' <<<"$dlls")"
  fi
  if grep -q 'TERMINAL_SERVICE_AWARE' <<<"$("$objdump" -p "$1")"; then
    echo "ok: $(basename "$1") is aware of Remote Desktop sessions"
  else
    echo "FAIL: $(basename "$1") is not linked with --tsaware" >&2
    status=1
  fi
  echo "figure: $(basename "$1") is $(stat -c %s "$1") bytes"
}

check "$1" "PE32 executable (GUI) Intel 80386"
check "$2" "PE32 executable (console) Intel 80386"
exit "$status"
