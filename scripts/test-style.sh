#!/usr/bin/env bash
# The house style, checked (scripts/test.sh runs it beside the other suites): every C++ file as
# clang-format lays it out (.clang-format), and every shell script clean under shellcheck -x
# (.shellcheckrc), those of scripts/ and tests/ and the others of the tree. Each check counts
# once; one that fails shows what it found. Ends with "style: N passed, M failed". Needs the
# packages of scripts/install-deps.sh.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

# tree_files PATTERN...: the files of the work tree that match, committed or not, ignored ones
# left out.
tree_files() {
  local file
  git ls-files --cached --others --exclude-standard -- "$@" | sort -u |
    while IFS= read -r file; do [ ! -f "$file" ] || echo "$file"; done
}

passed=0 failed=0
# style_check WHAT COMMAND...: runs COMMAND quietly; "ok: WHAT", or "FAIL: WHAT" and its output.
style_check() {
  local what=$1 log
  shift
  log=$(mktemp)
  if "$@" >"$log" 2>&1; then
    echo "ok: $what"
    passed=$((passed + 1))
  else
    echo "FAIL: $what"
    head -n 200 "$log"
    failed=$((failed + 1))
  fi
  rm -f "$log"
}

mapfile -t cpp_files < <(tree_files '*.cpp' '*.h')
mapfile -t shell_scripts < <(tree_files '*.sh' .ci/run)
style_check "clang-format --dry-run --Werror: ${#cpp_files[@]} C++ files" \
  clang-format --dry-run --Werror "${cpp_files[@]}"
style_check "shellcheck -x: ${#shell_scripts[@]} shell scripts" shellcheck -x "${shell_scripts[@]}"
echo "style: $passed passed, $failed failed"
[ "$failed" = 0 ]
