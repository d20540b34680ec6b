#!/usr/bin/env bash
# Builds the 32-bit Windows program with the win32 preset (mingw-w64 cross compiler) and runs
# every Windows test under Wine: the core's and the Windows-only unit tests, the checks of the
# programs as built, and kestrova.exe end to end. The unit tests share a private X display and
# Wine prefix; each end-to-end check makes its own. Needs the packages of scripts/install-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset win32
# The size flags must not be overridden by CMake's own -O3 for Release.
release_flags=$(sed -n 's/^CMAKE_CXX_FLAGS_RELEASE:STRING=//p' build-win32/CMakeCache.txt)
case " $release_flags " in
  *" -Os "*) case " $release_flags " in *" -O2 "* | *" -O3 "*) release_flags= ;; esac ;;
  *) release_flags= ;;
esac
[ -n "$release_flags" ] || { echo "FAIL: Release does not compile with -Os alone (build-win32/CMakeCache.txt)" >&2; exit 1; }
echo "ok: Release compiles with $release_flags"
cmake --build --preset win32

# What `cmake --install` gives, and the ZIP for the trader.
install_dir=build-win32/install
rm -rf "$install_dir"
cmake --install build-win32 --prefix "$install_dir"
for program in kestrova.exe kestrova-check.exe; do
  [ -f "$install_dir/bin/$program" ] || { echo "FAIL: cmake --install gives no bin/$program" >&2; exit 1; }
done
echo "figure: kestrova.exe is $(stat -c %s "$install_dir/bin/kestrova.exe") bytes"
if [ -f build-win32/CPackConfig.cmake ]; then
  (cd build-win32 && cpack -G ZIP >/dev/null)
  for zip in build-win32/kestrova-*-win32.zip; do
    echo "package: $zip"
    contents=$(cmake -E tar tf "$zip")
    while IFS= read -r entry; do echo "  $entry"; done <<<"$contents"
    for file in kestrova.exe kestrova-check.exe README.txt Path.txt; do
      grep -q "/$file\$" <<<"$contents" || { echo "FAIL: $zip holds no $file" >&2; exit 1; }
    done
  done
fi

jobs=$(($(nproc) < 8 ? $(nproc) : 8))
tests/win32/e2e/with-desktop.sh ctest --preset win32 -j "$jobs"
