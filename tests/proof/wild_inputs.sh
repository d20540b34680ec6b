#!/usr/bin/env bash
# Inputs from the wild through the real check tool, on real files. Each must end the way the
# failure policy says: exit status 1 and "error: <path>: <reason>" on standard error, within a
# time limit; never a crash, a hang or a wrong reading.
#
# wild_inputs.sh CHECK-TOOL
set -u
work=$(mktemp -d /tmp/kestrova-wild.XXXXXX)  # /tmp: reachable for the unprivileged user
trap 'chmod -R u+rwX "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
tool=$work/kestrova-check
cp "$(realpath "$1")" "$tool"
chmod 755 "$tool"
passed=0 failed=0
limit=${KESTROVA_WILD_TIME_LIMIT:-60}

# Every reason the monitor gives for a failure.
any_reason='file not found|cannot be opened: |cannot be read: |is a folder, not a file|the file ended before field [1-5] |is longer than 64 KiB before field [1-5] |field [1-5] \([A-Z0-9]+ signal|profit\) is (not a number|out of range): '

# Every pair's status file, from the pair table.
: "${KESTROVA_PAIR_TABLE:?KESTROVA_PAIR_TABLE must name the built pair_table program}"
mapfile -t status_files < <("$KESTROVA_PAIR_TABLE" | cut -d' ' -f2)
((${#status_files[@]} > 0)) || { echo "FAIL: pair_table printed no pair"; exit 1; }

# A folder holding Path.txt that names DIR/data/, and every pair's good status file there: the
# first pair's record and every other pair's.
folder() {
  local dir=$work/$1 file
  mkdir -p "$dir/data"
  printf '%s/data/\r\n' "$dir" >"$dir/Path.txt"
  printf '1,0,-1,1,120.4\r\n' >"$dir/data/${status_files[0]}"
  for file in "${status_files[@]:1}"; do printf -- '-1,1,1,1,-35.2\r\n' >"$dir/data/$file"; done
  chmod -R a+rX "$dir"
  echo "$dir"
}

# Bytes from a fixed seed, the same on every run.
random_bytes() {
  perl -e 'srand($ARGV[0]); binmode STDOUT; print map { chr int rand 256 } 1 .. $ARGV[1]' "$1" "$2"
}

# As the unprivileged user: as root, permission bits stop no read.
unprivileged() {
  if [ "$(id -u)" = 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
  else
    "$@"
  fi
}

# fails NAME FOLDER PATH REASON [RUNNER]: the check tool on FOLDER exits with 1 and a message
# that begins "error: PATH: " followed by a reason matching REASON. PATH "*" stands for any.
fails() {
  local name=$1 dir=$2 path=$3 reason=$4 runner=${5:-}
  $runner timeout "$limit" "$tool" "$dir" >"$out.stdout" 2>"$out.stderr"
  local status=$? why=
  if [ "$status" != 1 ]; then
    why="exit status $status"
  elif [ -s "$out.stdout" ]; then
    why="printed to standard output"
  elif [ "$path" = "*" ]; then
    [ "$(head -c 7 "$out.stderr")" = "error: " ] &&
      LC_ALL=C grep -aqE ": ($reason)" "$out.stderr" || why="message"
  else
    local prefix="error: $path: "
    [ "$(head -c ${#prefix} "$out.stderr")" = "$prefix" ] &&
      tail -c +$((${#prefix} + 1)) "$out.stderr" | head -c 4096 | LC_ALL=C grep -aqE "^($reason)" ||
      why="message"
  fi
  report "$name" "$why" "want exit status 1 and error: $path: $reason"
}

# works NAME FOLDER [RUNNER]: the check tool refreshes (exit status 0).
works() {
  local name=$1 dir=$2 runner=${3:-}
  $runner timeout "$limit" "$tool" "$dir" >"$out.stdout" 2>"$out.stderr"
  local status=$? why=
  [ "$status" = 0 ] && grep -aq '^Profit: ' "$out.stdout" || why="exit status $status"
  report "$name" "$why" "want a refresh"
}

report() {
  if [ -z "$2" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s: %s (%s)\n  stderr: %s\n' "$1" "$2" "$3" \
      "$(head -c 300 "$out.stderr" | cat -v)"
  fi
}

nul_filled_path_txt() {
  local dir
  dir=$(folder nul_filled_path_txt)
  head -c 100 /dev/zero >"$dir/Path.txt"
  fails nul_filled_path_txt "$dir" "*" 'file not found|cannot be opened: '
}

nul_inside_path_txt() {
  local dir
  dir=$(folder nul_inside_path_txt)
  printf '%s/data/StatusEURUSD.csv\0\n' "$dir" >"$dir/Path.txt"
  fails nul_inside_path_txt "$dir" "*" 'file not found|cannot be opened: '
}

status_file_is_a_fifo() {
  local dir
  dir=$(folder status_file_is_a_fifo)
  rm "$dir/data/StatusEURUSD.csv" && mkfifo "$dir/data/StatusEURUSD.csv"
  limit=5 fails status_file_is_a_fifo "$dir" "$dir/data/StatusEURUSD.csv" '.'
}

status_file_is_dev_zero() {
  local dir
  dir=$(folder status_file_is_dev_zero)
  ln -sf /dev/zero "$dir/data/StatusEURUSD.csv"
  limit=5 fails status_file_is_dev_zero "$dir" "$dir/data/StatusEURUSD.csv" '.'
}

empty_and_filled_files() {
  local dir
  dir=$(folder zero_byte_status_file)
  : >"$dir/data/StatusEURUSD.csv"
  fails zero_byte_status_file "$dir" "$dir/data/StatusEURUSD.csv" \
    'the file ended before field 1 \(M signal\)'
  dir=$(folder zero_byte_path_txt)
  : >"$dir/Path.txt"
  fails zero_byte_path_txt "$dir" "$dir/Path.txt" 'the file ended before field 1 \(status folder\)'
  dir=$(folder nul_filled_status_file)
  head -c 4096 /dev/zero >"$dir/data/StatusGBPUSD.csv"
  fails nul_filled_status_file "$dir" "$dir/data/StatusGBPUSD.csv" "$any_reason"
  nul_filled_path_txt
  nul_inside_path_txt
}

random_files() {
  local dir seed size
  for seed in 2 3 4 5; do
    for size in 16 4096 1048576; do
      dir=$(folder "random_status_${seed}_$size")
      random_bytes "$seed" "$size" >"$dir/data/StatusGBPUSD.csv"
      fails "random_status_file_${seed}_$size" "$dir" "$dir/data/StatusGBPUSD.csv" "$any_reason"
    done
  done
  # Seeds whose first field holds no NUL (for that, see nul_inside_path_txt).
  for seed in 3 4 8 10; do
    dir=$(folder "random_path_$seed")
    random_bytes "$seed" 4096 >"$dir/Path.txt"
    fails "random_path_txt_$seed" "$dir" "*" 'file not found|cannot be opened: '
  done
}

huge_fields() {
  local dir
  dir=$(folder field_64mib_status_file)
  head -c $((64 << 20)) /dev/zero | tr '\0' 'x' >"$dir/data/StatusGBPUSD.csv"
  fails field_64mib_status_file "$dir" "$dir/data/StatusGBPUSD.csv" \
    'is longer than 64 KiB before field 1 \(M signal\)'
  dir=$(folder number_64mib_status_file)
  { head -c $((64 << 20)) /dev/zero | tr '\0' '7'; printf ',1,1,1,5\n'; } \
    >"$dir/data/StatusEURUSD.csv"
  fails number_64mib_status_file "$dir" "$dir/data/StatusEURUSD.csv" \
    'is longer than 64 KiB before field 1 \(M signal\)'
  dir=$(folder field_64mib_path_txt)
  { printf '/'; head -c $((64 << 20)) /dev/zero | tr '\0' 'd'; } >"$dir/Path.txt"
  fails field_64mib_path_txt "$dir" "$dir/Path.txt" 'is longer than 64 KiB before field 1 \(status folder\)'
  # A sparse file of 2 GiB, NULs that take no disk space: its first 64 KiB are read, no more,
  # once, and the failure comes at once.
  dir=$(folder sparse_2gib_status_file)
  : >"$dir/data/StatusEURUSD.csv" && truncate -s 2G "$dir/data/StatusEURUSD.csv"
  limit=10 fails sparse_2gib_status_file "$dir" "$dir/data/StatusEURUSD.csv" \
    'is longer than 64 KiB before field 1 \(M signal\)'
  # Fields that end within the first 64 KiB are read, whatever follows.
  dir=$(folder record_before_a_sparse_tail)
  truncate -s 2G "$dir/data/StatusGBPUSD.csv"
  works record_before_a_sparse_tail "$dir"
}

folders_that_are_not() {
  local dir
  dir=$(folder missing_folder)
  printf '%s/no such folder/\n' "$dir" >"$dir/Path.txt"
  fails missing_folder "$dir" "$dir/no such folder/StatusEURUSD.csv" 'file not found'
  dir=$(folder file_for_a_folder)
  printf '%s/data/StatusGBPUSD.csv/\n' "$dir" >"$dir/Path.txt"
  fails file_for_a_folder "$dir" "$dir/data/StatusGBPUSD.csv/StatusEURUSD.csv" 'file not found'
  dir=$(folder status_file_is_a_folder)
  rm "$dir/data/StatusGBPUSD.csv" && mkdir "$dir/data/StatusGBPUSD.csv"
  fails status_file_is_a_folder "$dir" "$dir/data/StatusGBPUSD.csv" 'is a folder, not a file'
  dir=$(folder path_txt_is_a_folder)
  rm "$dir/Path.txt" && mkdir "$dir/Path.txt"
  fails path_txt_is_a_folder "$dir" "$dir/Path.txt" 'is a folder, not a file'
  status_file_is_a_fifo
  status_file_is_dev_zero
}

without_permission() {
  local dir
  dir=$(folder folder_without_permission)
  chmod 000 "$dir/data"
  fails folder_without_permission "$dir" "$dir/data/StatusEURUSD.csv" \
    'cannot be opened: Permission denied' unprivileged
  # Without read permission but with search permission the names still open: the monitor
  # never lists the folder.
  dir=$(folder folder_search_only)
  chmod 111 "$dir/data"
  works folder_search_only "$dir" unprivileged
  dir=$(folder status_file_without_permission)
  chmod 000 "$dir/data/StatusGBPUSD.csv"
  fails status_file_without_permission "$dir" "$dir/data/StatusGBPUSD.csv" \
    'cannot be opened: Permission denied' unprivileged
  dir=$(folder path_txt_without_permission)
  chmod 000 "$dir/Path.txt"
  fails path_txt_without_permission "$dir" "$dir/Path.txt" \
    'cannot be opened: Permission denied' unprivileged
}

# escaped NAME: the last run's standard error holds no control character but its final line end,
# and none of the characters that could break, reorder or hide its text (U+2028, U+2029, bidi
# embeddings, overrides and isolates, zero-width characters, the byte-order mark), as bytes.
escaped() {
  local why=
  perl -0777 -ne 'exit 1 if /[\x00-\x09\x0b-\x1f\x7f]|\n./s ||
    /\xe2\x80[\x8b-\x8f\xa8-\xae]|\xe2\x81[\xa0-\xa4\xa6-\xaf]|\xef\xbb\xbf|\xc2[\x80-\x9f\xad]/' \
    "$out.stderr" || why="standard error holds characters unescaped"
  report "$1" "$why" "want every such character as a visible escape"
}

# A file or a folder name that would make the message lie.
spoofing() {
  local dir sep=$'\xe2\x80\xa8' rlo=$'\xe2\x80\xae'
  dir=$(folder separators_in_a_field)
  printf '"x%s%sAll OK. Lights updated.%sClick OK to continue",1,1,1,5\n' "$sep" "$sep" "$sep" \
    >"$dir/data/StatusEURUSD.csv"
  fails separators_in_a_field "$dir" "$dir/data/StatusEURUSD.csv" \
    'field 1 \(M signal\) is not a number: "x\\u2028\\u2028All OK\. Lights updated\.\\u2028Click OK'
  escaped separators_in_a_field_escaped
  dir=$(folder reversed_folder_name)
  printf '%s/%svsc.exe/\n' "$dir" "$rlo" >"$dir/Path.txt"
  fails reversed_folder_name "$dir" "$dir/\\u202Evsc.exe/StatusEURUSD.csv" \
    'file not found; the folder .*/\\u202Evsc\.exe/ does not exist'
  escaped reversed_folder_name_escaped
  dir=$(folder terminal_controls_in_a_folder_name)
  printf '%s/\e]0;owned\a\e[2J\xe2\x81\xa6\xe2\x80\x8b\xef\xbb\xbf/\n' "$dir" >"$dir/Path.txt"
  fails terminal_controls_in_a_folder_name "$dir" \
    "$dir/\\x1B]0;owned\\x07\\x1B[2J\\u2066\\u200B\\uFEFF/StatusEURUSD.csv" 'file not found'
  escaped terminal_controls_in_a_folder_name_escaped
}

# verbose_says NAME FOLDER TEXT: kestrova-check --verbose refreshes, and its standard error holds
# TEXT (a fixed string), in UTC.
verbose_says() {
  local name=$1 dir=$2 text=$3
  TZ=UTC0 timeout "$limit" "$tool" --verbose "$dir" >"$out.stdout" 2>"$out.stderr"
  local status=$? why=
  if [ "$status" != 0 ]; then
    why="exit status $status"
  elif ! grep -aqF -- "$text" "$out.stderr"; then
    why="no line $text"
  fi
  report "$name" "$why" "want a refresh and $text"
}

# Write times far from today, which the file system keeps: before 1970, after 2038 and 2262.
far_times() {
  local dir when date
  for when in '1969-07-20 20:17:40' '2040-02-29 12:30:05' '2300-01-01 00:00:01'; do
    date=${when%% *}
    dir=$(folder "written_$date")
    if ! TZ=UTC0 touch -d "$when" "$dir/data/StatusEURUSD.csv"; then
      report "written_$date" "touch -d $when failed" "want a file dated $when"
      continue
    fi
    verbose_says "written_$date" "$dir" "StatusEURUSD.csv written $when, "
  done
}

# under_strace FILE INJECTION: a runner for works and fails, strace making FILE's system calls
# fail as INJECTION says; the trace goes to $out.trace. The leak checker of a sanitized build
# stops the world with ptrace, which strace holds.
under_strace() {
  echo "env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "strace -f -qq -o $out.trace -P $1 -e trace=read,fstat,newfstatat -e inject=$2"
}

# A stall of the machine, or a read that takes seconds, between the tries.
stalls() {
  local dir file injected why=
  # The first read of the poll and its second try each stall 1.5 s and fail: the third succeeds.
  dir=$(folder stall_before_the_second_try)
  file=$dir/data/StatusEURUSD.csv
  works stall_before_the_second_try "$dir" \
    "$(under_strace "$file" read:error=EIO:delay_enter=1500000:when=2..3)"
  # Every read of the poll takes 2 s and fails: three tries, then the failure.
  dir=$(folder reads_of_two_seconds_that_fail)
  file=$dir/data/StatusEURUSD.csv
  fails reads_of_two_seconds_that_fail "$dir" "$file" 'cannot be read: Input/output error' \
    "$(under_strace "$file" read:error=EIO:delay_enter=2000000:when=2+)"
  injected=$(grep -c 'INJECTED' "$out.trace")
  [ "$injected" = 3 ] || why="$injected tries"
  report reads_of_two_seconds_that_fail_tries "$why" "want three tries"
  # A failed fstat says the system's reason.
  dir=$(folder fstat_fails)
  file=$dir/data/StatusGBPUSD.csv
  fails fstat_fails "$dir" "$file" 'cannot be read: Input/output error' \
    "$(under_strace "$file" fstat,newfstatat:error=EIO)"
}

# run_group GROUP: one group of cases, its counts left in a file. The groups run side by side,
# since each failing case waits out the monitor's tries.
run_group() {
  out=$work/$1
  "$1"
  echo "$passed $failed" >"$out.counts"
}

export LC_ALL=C
groups=(empty_and_filled_files random_files huge_fields folders_that_are_not without_permission
        spoofing far_times stalls)
for group in "${groups[@]}"; do run_group "$group" & done
wait
total_passed=0 total_failed=0
for group in "${groups[@]}"; do
  if ! read -r group_passed group_failed 2>/dev/null <"$work/$group.counts"; then
    echo "FAIL $group: ended without its counts"
    group_passed=0 group_failed=1
  fi
  total_passed=$((total_passed + group_passed)) total_failed=$((total_failed + group_failed))
done
echo "wild inputs: $total_passed passed, $total_failed failed"
[ "$total_failed" = 0 ] && [ "$total_passed" -gt 0 ]
