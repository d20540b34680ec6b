#!/usr/bin/env bash
# The monitor only reads. Each program is run under strace, following every thread and child,
# and its trace must show no file opened for writing, nothing created, truncated, renamed,
# removed or changed in its attributes, no shared writable mapping of a file, and no write to a
# descriptor other than standard output and error unless it is a socket, a pipe or another
# kernel object (a window talks to its display server that way).
#
# never_writes.sh CHECK-TOOL
set -u
check_tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source-path=SCRIPTDIR source=../harness/checks.sh
source "$(dirname "$0")/../harness/checks.sh"
# shellcheck source-path=SCRIPTDIR source=../harness/changing_calls.sh
source "$(dirname "$0")/../harness/changing_calls.sh"

# trace NAME COMMAND...: runs the command under strace; the trace is in $work/NAME.trace.
trace() {
  local name=$1
  shift
  strace -f -qq -y -s 128 -e trace=%file,%desc,mmap -o "$work/$name.trace" "$@" \
    >"$work/$name.out" 2>"$work/$name.err"
}

# reads_only NAME MUST-OPEN: the trace of NAME changes nothing, and it did open MUST-OPEN for
# reading (so that an empty trace cannot pass).
reads_only() {
  local name=$1 must_open=$2 log="$work/$1.trace" offences
  offences=$(changes_in '[0-9]+ +' "$log")
  if [ -n "$offences" ]; then
    printf '  %s changed the file system:\n%s\n' "$name" "$offences"
    return 1
  fi
  grep -aqE "^[0-9]+ +openat\(.*\"$must_open\", O_RDONLY" "$log" && return 0
  printf '  the trace of %s shows no read of %s; is strace working?\n' "$name" "$must_open"
  return 1
}

# A status folder: Path.txt naming DIR/data/ and the two status files as given.
status_folder() {
  local dir=$work/$1
  mkdir -p "$dir/data"
  printf '%s/data/\r\n' "$dir" >"$dir/Path.txt"
  printf '%b' "$2" >"$dir/data/StatusEURUSD.csv"
  [ "$3" != MISSING ] && printf '%b' "$3" >"$dir/data/StatusGBPUSD.csv"
  echo "$dir"
}

# One function per program. The check tool: a refresh, a pair not ready, and a failure.
check_tool_cases() {
  local dir
  dir=$(status_folder refreshed '1,0,-1,1,120.4\r\n' '-1,1,1,1,-35.2\r\n')
  trace check_refreshed "$check_tool" "$dir"
  check check_refreshed reads_only check_refreshed "$dir/data/StatusGBPUSD.csv"
  dir=$(status_folder not_ready '1,1,1,1,5\n' '   ,1\n')
  trace check_not_ready "$check_tool" "$dir"
  check check_not_ready reads_only check_not_ready "$dir/data/StatusGBPUSD.csv"
  dir=$(status_folder failing '1,1,1,1,5\n' MISSING)
  trace check_failing "$check_tool" "$dir"
  check check_failing reads_only check_failing "$dir/data/StatusEURUSD.csv"
}

command -v strace >/dev/null || { echo "never writes: strace is not installed"; exit 1; }
# The leak checker of a sanitized build stops the world with ptrace, which strace holds.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
check_tool_cases

checks_summary "never writes"
