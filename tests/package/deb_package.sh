#!/usr/bin/env bash
# The Debian package as cpack makes it from this build: exactly the files it should hold, no
# path of the source or build tree inside any of them, dependencies that are those dpkg-shlibdeps
# finds in its binaries (Qt 6 and libc among them) and nothing typed by hand, and lintian with
# no error or warning.
#   deb_package.sh BUILD_DIR SOURCE_DIR
set -u
build=$(realpath "$1")
source_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0

check() {
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $name"
  fi
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL cpack -G DEB"
  exit 1
fi
deb=$(echo "$work"/out/kestrova_*_amd64.deb)
echo "package: $deb"
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"

holds_exactly_its_files() {
  local want got
  want=$(printf '%s\n' usr/bin/kestrova usr/bin/kestrova-check \
    usr/share/applications/kestrova.desktop \
    usr/share/icons/hicolor/scalable/apps/kestrova.svg \
    usr/share/doc/kestrova/README usr/share/doc/kestrova/copyright \
    usr/share/doc/kestrova/changelog.gz \
    usr/share/man/man1/kestrova.1.gz usr/share/man/man1/kestrova-check.1.gz | sort)
  got=$(cd "$work/root" && find . -type f -printf '%P\n' | sort)
  [ "$got" = "$want" ] || diff <(echo "$want") <(echo "$got")
}

no_tree_paths_inside() {
  ! grep -r -a -l -e "$source_dir" -e "$build" "$work/root" "$work/control"
}

depends() { dpkg-deb -f "$deb" Depends; }

dependencies_from_the_binaries() {
  local computed
  mkdir -p "$work/shlibdeps/debian"
  : >"$work/shlibdeps/debian/control"
  computed=$(cd "$work/shlibdeps" && dpkg-shlibdeps -O "$work/root/usr/bin/kestrova" \
    "$work/root/usr/bin/kestrova-check" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
  echo "Depends: $(depends)"
  [ "$(depends)" = "$computed" ] || echo "dpkg-shlibdeps finds: $computed"
  [ "$(depends)" = "$computed" ]
}

needs_qt6_and_libc() {
  local package
  for package in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qE "(^|, )$package( |,|$)" <<<"$(depends)" || { echo "no $package in Depends"; return 1; }
  done
}

says_where_path_txt_goes() {
  dpkg-deb -f "$deb" Description | grep -q '/usr/bin/Path.txt' &&
    grep -q '/usr/bin/Path.txt' "$work/root/usr/share/doc/kestrova/README"
}

lintian_clean() {
  lintian --fail-on error,warning "$deb" 2>&1 | grep -v 'running with root privileges'
  [ "${PIPESTATUS[0]}" = 0 ]
}

check "holds exactly its files" holds_exactly_its_files
check "no source or build path inside" no_tree_paths_inside
check "dependencies computed from the binaries" dependencies_from_the_binaries
check "needs Qt 6 and libc" needs_qt6_and_libc
check "says where Path.txt goes" says_where_path_txt_goes
check "lintian: no error or warning" lintian_clean

echo "deb package: $passed passed, $failed failed"
[ "$failed" = 0 ]
