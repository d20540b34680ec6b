#!/usr/bin/env bash
# The Windows ZIP as cpack makes it from this build: one flat folder of exactly the five files,
# its texts in CR LF as Notepad shows them, the project's README.md whole, and each program
# within its size budget.
#   zip_package.sh BUILD_DIR SOURCE_DIR
# shellcheck source-path=SCRIPTDIR source=package_test.sh
source "$(dirname "$0")/package_test.sh"

# The most bytes each program may take: the GUI with its C and C++ runtimes linked in, and the
# check tool, which also carries the console's code.
declare -A kSizeBudget=([kestrova.exe]=500000 [kestrova-check.exe]=1400000)

make_package ZIP
zip=$(echo "$work"/out/kestrova-*-win32.zip)
top=$(basename "$zip" .zip)
echo "package: $zip"
mkdir -p "$work/root"
(cd "$work/root" && cmake -E tar xf "$zip")

is_one_flat_folder() {
  local want got
  want=$(printf "$top/%s\n" Path.txt README.md README.txt kestrova-check.exe kestrova.exe | sort)
  got=$(cd "$work/root" && find . -type f -printf '%P\n' | sort)
  [ "$got" = "$want" ] || diff <(echo "$want") <(echo "$got")
}

every_line_ends_in_crlf() {
  local text=$work/root/$top/$1
  [ -s "$text" ] && [ "$(tail -c 2 "$text" | od -An -tx1 | tr -d ' ')" = 0d0a ] &&
    ! LC_ALL=C grep -q $'[^\r]$\|^$' "$text"
}

carries_the_whole_readme() { cmp "$source_dir/README.md" "$work/root/$top/README.md"; }

is_within_its_budget() {
  local size
  size=$(stat -c %s "$work/root/$top/$1")
  echo "figure: $1 is $size bytes (about $(((size + 500) / 1000)) KB; budget ${kSizeBudget[$1]})"
  ((size <= kSizeBudget[$1]))
}

check "one flat folder $top/ of the five files" is_one_flat_folder
for text in README.txt Path.txt; do check "$text in CR LF" every_line_ends_in_crlf "$text"; done
check "carries the whole README.md" carries_the_whole_readme
for program in "${!kSizeBudget[@]}"; do
  check "$program within its budget" is_within_its_budget "$program"
done

checks_summary "zip package"
