#!/usr/bin/env bash
# The portable archive as cpack makes it from this build: one top folder with exactly the files
# it should hold, the project's README.md whole, and no desktop entry, whose Exec=kestrova would
# name a program on no PATH.
#   tgz_package.sh BUILD_DIR SOURCE_DIR
# shellcheck source-path=SCRIPTDIR source=package_test.sh
source "$(dirname "$0")/package_test.sh"

make_package TGZ
archive=$(echo "$work"/out/kestrova-*-linux-*.tar.gz)
top=$(basename "$archive" .tar.gz)
echo "package: $archive"
mkdir -p "$work/root"
tar -xzf "$archive" -C "$work/root"

holds_exactly_its_files() {
  local want got
  want=$(printf "$top/%s\n" bin/kestrova bin/kestrova-check README.txt README.md \
    share/man/man1/kestrova.1.gz share/man/man1/kestrova-check.1.gz | sort)
  got=$(cd "$work/root" && find . -type f -printf '%P\n' | sort)
  [ "$got" = "$want" ] || diff <(echo "$want") <(echo "$got")
}

carries_the_whole_readme() { cmp "$source_dir/README.md" "$work/root/$top/README.md"; }

no_desktop_entry() { [ -z "$(find "$work/root" -name '*.desktop')" ]; }

check "holds exactly its files" holds_exactly_its_files
check "carries the whole README.md" carries_the_whole_readme
check "no desktop entry" no_desktop_entry

checks_summary "tgz package"
