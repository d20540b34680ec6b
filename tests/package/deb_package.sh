#!/usr/bin/env bash
# The Debian package as cpack makes it from this build: exactly the files it should hold, the
# project's README.md whole, Path.txt placed in each user's config folder by every text, no
# path of the source or build tree inside any of them, dependencies that are those dpkg-shlibdeps
# finds in its binaries (Qt 6 and libc among them) after Qt's platform plugins, which no binary
# links to, and lintian with no error or warning, and none of the notes of Debian's conventions
# that the package follows (hardening, no .comment, Keywords in the desktop entry).
#   deb_package.sh BUILD_DIR SOURCE_DIR
# shellcheck source-path=SCRIPTDIR source=package_test.sh
source "$(dirname "$0")/package_test.sh"

make_package DEB
deb=$(echo "$work"/out/kestrova_*_amd64.deb)
echo "package: $deb"
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"

holds_exactly_its_files() {
  local want got
  want=$(printf '%s\n' usr/bin/kestrova usr/bin/kestrova-check \
    usr/share/applications/kestrova.desktop \
    usr/share/icons/hicolor/scalable/apps/kestrova.svg \
    usr/share/doc/kestrova/README usr/share/doc/kestrova/README.md \
    usr/share/doc/kestrova/copyright \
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
  [ "$(depends)" = "qt6-qpa-plugins, $computed" ] || echo "dpkg-shlibdeps finds: $computed"
  [ "$(depends)" = "qt6-qpa-plugins, $computed" ]
}

needs_qt6_and_libc() {
  local package
  for package in libc6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    grep -qE "(^|, )$package( |,|$)" <<<"$(depends)" || { echo "no $package in Depends"; return 1; }
  done
}

carries_the_whole_readme() {
  cmp "$source_dir/README.md" "$work/root/usr/share/doc/kestrova/README.md"
}

# The package's description, its README and kestrova(1) each name ~/.config/kestrova/Path.txt,
# and none advises a Path.txt beside /usr/bin/kestrova.
says_where_path_txt_goes() {
  local name text status=0
  for name in Description README kestrova.1; do
    case $name in
      Description) text=$(dpkg-deb -f "$deb" Description) ;;
      README) text=$(cat "$work/root/usr/share/doc/kestrova/README") ;;
      kestrova.1) text=$(zcat "$work/root/usr/share/man/man1/kestrova.1.gz") ;;
    esac
    # shellcheck disable=SC2088 # the text itself, no path to expand
    grep -qF '~/.config/kestrova/Path.txt' <<<"$text" || { echo "  $name: no ~/.config/kestrova/Path.txt"; status=1; }
    ! grep -qF '/usr/bin/Path.txt' <<<"$text" || { echo "  $name: advises /usr/bin/Path.txt"; status=1; }
  done
  return "$status"
}

# Every tag lintian knows, down to the pedantic ones, printed for the log.
# lintian leaves its mldbm-elf-* file in TMPDIR.
TMPDIR=$work lintian --fail-on error,warning -I -E --pedantic --tag-display-limit 0 "$deb" 2>&1 |
  grep -v 'running with root privileges' >"$work/lintian.log"
lintian_status=${PIPESTATUS[0]}
echo "lintian:" && sed 's/^/  /' "$work/lintian.log"

lintian_clean() { [ "$lintian_status" = 0 ]; }

follows_debian_conventions() {
  ! grep -E ' (hardening-no-bindnow|hardening-no-fortify-functions|binary-has-unneeded-section|desktop-entry-lacks-keywords-entry) ' \
    "$work/lintian.log"
}

check "holds exactly its files" holds_exactly_its_files
check "carries the whole README.md" carries_the_whole_readme
check "no source or build path inside" no_tree_paths_inside
check "dependencies computed from the binaries" dependencies_from_the_binaries
check "needs Qt 6 and libc" needs_qt6_and_libc
check "says where Path.txt goes" says_where_path_txt_goes
check "lintian: no error or warning" lintian_clean
check "lintian: hardened, no .comment, Keywords" follows_debian_conventions

checks_summary "deb package"
