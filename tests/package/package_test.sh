# shellcheck shell=bash
# Sourced by the package tests, each run as SCRIPT BUILD_DIR SOURCE_DIR: a work folder removed on
# exit, the check counter, and make_package GENERATOR, which has cpack make this build's package
# into $work/out or ends the test.
set -u
build=$(realpath "$1")
source_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source-path=SCRIPTDIR source=../harness/checks.sh
source "$source_dir/tests/harness/checks.sh"

make_package() {
  cpack --config "$build/CPackConfig.cmake" -G "$1" -B "$work/out" >"$work/cpack.log" 2>&1 &&
    return 0
  cat "$work/cpack.log"
  echo "FAIL: cpack -G $1"
  exit 1
}
