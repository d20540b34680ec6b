#!/usr/bin/env bash
# The project's one version, read back from every place of a build that carries it: on Linux
# the manual pages, the Debian changelog and the package names and Version field; for Windows
# the version resource and the manifest of both programs and the ZIP's name. For Windows also
# the manifest of kestrova-check.exe: asInvoker, with the Windows versions of kestrova.exe's.
#   versions.sh linux|win32 VERSION BUILD_DIR
set -uo pipefail
platform=$1 version=$2 build=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source-path=SCRIPTDIR source=../harness/checks.sh
source "$(dirname "$0")/../harness/checks.sh"

# holds TEXT PATTERN: TEXT holds the extended regular expression PATTERN; shows TEXT when not.
holds() {
  grep -qE -- "$2" <<<"$1" && return 0
  echo "  no match for /$2/ in:"
  head -n 5 <<<"$1" | sed 's/^/    /'
  return 1
}

v=${version//./\\.}
numbers="${version//./, }, 0"
# The package files cpack makes of this build with GENERATOR.
packages() {
  cpack --config "$build/CPackConfig.cmake" -G "$1" -B "$work/$1" >"$work/cpack.log" 2>&1 ||
    cat "$work/cpack.log"
  (cd "$work/$1" && ls -- kestrova*)
}

# What windres decodes of a program's resources.
resources() { "${WINDRES:-i686-w64-mingw32-windres}" -J coff -O rc -i "$1" 2>&1; }
# The supported Windows versions in a program's manifest, sorted.
supported_os() { grep -o 'supportedOS Id=""{[^}]*}' <<<"$1" | sort; }

case $platform in
  linux)
    for page in kestrova kestrova-check; do
      check "man page $page.1" holds \
        "$(zcat "$build/man/$page.1.gz" | head -n 1)" "^\.TH .* \"Kestrova $v\""
    done
    check "Debian changelog" holds \
      "$(zcat "$build/debian/changelog.gz" | head -n 1)" "^kestrova \($v\) "
    check "portable archive's name" holds \
      "$(packages TGZ)" "^kestrova-$v-linux-[a-z0-9_]+\.tar\.gz$"
    check "Debian package's name" holds "$(packages DEB)" "^kestrova_${v}_amd64\.deb$"
    check "Debian package's Version" holds \
      "$(dpkg-deb -f "$work"/DEB/kestrova_*.deb Version)" "^$v$"
    check "kestrova-check --version" holds \
      "$("$build/app/kestrova-check" --version)" "^kestrova-check $v$"
    check "kestrova --version" holds "$("$build/app/kestrova" --version)" "^kestrova $v$"
    ;;
  win32)
    monitor=$(resources "$build/app/kestrova.exe")
    for program in kestrova kestrova-check; do
      text=$(resources "$build/app/$program.exe")
      check "$program.exe FILEVERSION" holds "$text" "^ FILEVERSION $numbers$"
      check "$program.exe PRODUCTVERSION" holds "$text" "^ PRODUCTVERSION $numbers$"
      check "$program.exe FileVersion" holds "$text" "VALUE \"FileVersion\", \"$v\"$"
      check "$program.exe ProductVersion" holds "$text" "VALUE \"ProductVersion\", \"$v\"$"
      check "$program.exe manifest's version" holds \
        "$text" "name=\"\"Kestrova\.[A-Za-z]+\"\" version=\"\"$v\.0\"\""
    done
    check "kestrova-check.exe runs as its invoker" holds \
      "$text" 'requestedExecutionLevel level=""asInvoker""'
    os_list=$(supported_os "$text")
    [ -n "$os_list" ] && [ "$os_list" = "$(supported_os "$monitor")" ] && os_list=same
    check "kestrova-check.exe names the Windows versions of kestrova.exe's manifest" holds \
      "$os_list" '^same$'
    check "ZIP's name" holds "$(packages ZIP)" "^kestrova-$v-win32\.zip$"
    ;;
  *)
    echo "usage: versions.sh linux|win32 VERSION BUILD_DIR" >&2
    exit 2
    ;;
esac

checks_summary versions
