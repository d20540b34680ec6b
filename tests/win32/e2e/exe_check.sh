#!/usr/bin/env bash
# The programs as built for Windows: 32-bit PE files, kestrova.exe a GUI program, no DLL needed
# beyond those that come with Windows, and none imported that Windows would look for beside the
# program first (only KnownDLLs, and the side-by-side common controls), aware of Remote Desktop sessions, relocatable (with a
# .reloc section) and compatible with data execution prevention. Prints their sizes.
#   exe_check.sh KESTROVA_EXE KESTROVA_CHECK_EXE
set -euo pipefail
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}
system_dlls='^(kernel32|user32|gdi32|comctl32|advapi32|shell32|ole32|oleaut32|oleacc|msvcrt|ws2_32|uxtheme)\.dll$'
# Imported DLLs are loaded before the program can keep the search to the system folder. The
# KnownDLLs always come from it; comctl32 comes from the side-by-side store, as the manifest
# names version 6. Any other DLL is loaded at run time from the system folder.
loaded_first='^(kernel32|user32|gdi32|advapi32|ole32|oleaut32|msvcrt|comctl32)\.dll$'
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
  others=$(grep -Ev "$loaded_first" <<<"$dlls" || true)
  if [ -n "$others" ]; then
    echo "FAIL: $(basename "$1") imports DLLs that Windows looks for beside it first: $others" >&2
    status=1
  else
    echo "ok: $(basename "$1") imports only DLLs that Windows loads from its own folder"
  fi
  local headers flag option says
  headers=$("$objdump" -p "$1")
  while read -r flag option says; do
    if grep -qw "$flag" <<<"$headers"; then
      echo "ok: $(basename "$1") $says"
    else
      echo "FAIL: $(basename "$1") is not linked with $option ($flag)" >&2
      status=1
    fi
  done <<'FLAGS'
TERMINAL_SERVICE_AWARE --tsaware is aware of Remote Desktop sessions
DYNAMIC_BASE --dynamicbase loads at an address of the system's choosing
NX_COMPAT --nxcompat runs with data execution prevention
FLAGS
  if "$objdump" -h "$1" | awk '$2 == ".reloc"' | grep -q .; then
    echo "ok: $(basename "$1") has a .reloc section"
  else
    echo "FAIL: $(basename "$1") has no .reloc section, which --dynamicbase needs" >&2
    status=1
  fi
  echo "figure: $(basename "$1") is $(stat -c %s "$1") bytes"
}

check "$1" "PE32 executable (GUI) Intel 80386"
check "$2" "PE32 executable (console) Intel 80386"
exit "$status"
