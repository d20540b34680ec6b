#!/usr/bin/env bash
# The real monitor only reads. It runs under strace, following every thread and child, with a
# fresh empty home, cache, config, data and state folder, a fresh working folder, and, in a
# mount namespace of its own, a fresh empty /tmp and no XDG_RUNTIME_DIR (Qt would make
# /tmp/runtime-<user>):
#   refresh:  both pairs ready; the window stays up past its first poll (ten seconds) and is
#             then closed by the window manager;
#   failure:  GBP/USD's file is missing; the start-up failure message is dismissed.
# The trace must show no file opened for writing, created, truncated, renamed, removed, linked
# or changed in its attributes, and no write to a descriptor of a file other than standard
# output and error; failed attempts count too inside the folders the monitor reads (the status
# folder, the program's folder, its working folder). Qt, fontconfig and X write nothing under a
# fresh home, so the check covers the whole file system. Besides the trace, those folders and
# the fresh home must be unchanged, file by file, and the fresh /tmp must hold nothing new.
#
# never_writes.sh KESTROVA
KESTROVA_BIN=$(realpath "${1:?usage: never_writes.sh KESTROVA}")
# The session's folder in /tmp, where the monitor's runs find it in their fresh /tmp.
unset TMPDIR
# shellcheck source-path=SCRIPTDIR source=../qt/e2e/x_session.sh
source "$(dirname "$0")/../qt/e2e/x_session.sh"

command -v strace >/dev/null || fail "strace is not installed"
command -v unshare >/dev/null || fail "unshare is not installed (package util-linux)"

# The monitor's own environment: nothing from the caller's home, and nothing for the toolkit
# to find there. The session bus address stands for the desktop's bus; without one, libdbus
# would start a bus of its own, a separate program with files of its own.
monitor_home=$session_dir/home
work_dir=$session_dir/work
mkdir -p "$monitor_home" "$work_dir"
monitor_env=(
  HOME="$monitor_home"
  XDG_CONFIG_HOME="$monitor_home/.config" XDG_CACHE_HOME="$monitor_home/.cache"
  XDG_DATA_HOME="$monitor_home/.local/share" XDG_STATE_HOME="$monitor_home/.local/state"
  DBUS_SESSION_BUS_ADDRESS="unix:path=$session_dir/no-session-bus"
  # The leak checker of a sanitized build stops the world with ptrace, which strace holds.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
)
watched=("$status_dir" "$app_dir" "$work_dir" "$monitor_home")

# shellcheck source-path=SCRIPTDIR source=../harness/changing_calls.sh
source "$(dirname "$0")/../harness/changing_calls.sh"

# Every file and folder under the watched folders, with what a change would alter.
listing() { find "${watched[@]}" -printf '%p %y %i %s %m %T@ %C@\n' | sort; }

# In a mount namespace of its own: a fresh /tmp holding only this session's folder (bound in
# through a descriptor opened in the namespace), then the command; what the fresh /tmp holds after it goes to the file
# $fresh_tmp_left. Ends with the command's status. (The display's socket is also in the
# abstract namespace, which the fresh /tmp leaves reachable.)
# shellcheck disable=SC2016 # expanded by the inner shell
readonly kInFreshTmp='exec 9<"$session_dir" && mount --make-rprivate / && mount -t tmpfs fresh-tmp /tmp &&
  mkdir -p "$session_dir" && mount --no-canonicalize --bind /proc/self/fd/9 "$session_dir" &&
  exec 9<&- || exit 125
"$@"
status=$?
find /tmp -mindepth 1 -maxdepth 1 ! -path "$session_dir" >"$fresh_tmp_left"
exit $status'
unshare_options=(--mount)
[ "$(id -u)" = 0 ] || unshare_options+=(--map-root-user)

# traced_run NAME: runs the installed monitor under strace from the working folder, one trace
# file per process or thread in $session_dir/NAME/, with no XDG_RUNTIME_DIR or TMPDIR in a fresh
# /tmp; sets tracer_pid and kestrova_pid.
traced_run() {
  [ "$(dirname "$session_dir")" = /tmp ] || fail "the session folder $session_dir is not in /tmp"
  mkdir -p "$session_dir/$1"
  fresh_tmp_left=$session_dir/$1.tmp-left
  (cd "$work_dir" && exec env -u XDG_RUNTIME_DIR -u TMPDIR "${monitor_env[@]}" session_dir="$session_dir" \
      fresh_tmp_left="$fresh_tmp_left" unshare "${unshare_options[@]}" bash -c "$kInFreshTmp" \
      fresh-tmp strace -ff -qq -y -s 256 -o "$session_dir/$1/trace" "$app_dir/kestrova") \
    >"$session_dir/$1.log" 2>&1 &
  tracer_pid=$!
  started_pids+=("$tracer_pid")
  kestrova_pid=''
  local strace_pid=''
  for _ in $(seq 100); do
    strace_pid=$(pgrep -P "$tracer_pid" -x strace | head -1 || true)
    [ -n "$strace_pid" ] && kestrova_pid=$(pgrep -P "$strace_pid" | head -1 || true)
    [ -n "$kestrova_pid" ] && break
    sleep 0.05
  done
  [ -n "$kestrova_pid" ] || fail "$1: the monitor did not start under strace: $(cat "$session_dir/$1.log")"
  kestrova_started=$(now_ms)
}

# fresh_tmp_unchanged NAME: the fresh /tmp of NAME's run holds nothing but the session folder.
fresh_tmp_unchanged() {
  [ -e "$fresh_tmp_left" ] || fail "$1: the run in a fresh /tmp did not end as it should: $(cat "$session_dir/$1.log")"
  [ ! -s "$fresh_tmp_left" ] || fail "$1: the monitor made in /tmp: $(xargs <"$fresh_tmp_left")"
}

# in_watched LINE: whether a trace line names a path inside a watched folder.
in_watched() {
  local folder
  for folder in "${watched[@]}"; do
    [[ $1 == *"$folder"* ]] && return 0
  done
  return 1
}

# changing_calls TRACE...: prints each call in the traces that changed, or inside a watched
# folder tried to change, a file or folder.
changing_calls() {
  local line
  changes_in '' "$@" | while IFS= read -r line; do
    # Outside the watched folders a call that failed changed nothing (Qt tries to create its
    # runtime folder, which exists); inside them even an attempt counts.
    if [[ $line =~ \)\ +=\ -1\ E ]] && ! in_watched "$line"; then continue; fi
    printf '%s\n' "$line"
  done
}

# judge NAME FILE...: the trace of NAME changed nothing and read each FILE.
judge() {
  local name=$1 traces offences file
  shift
  traces=("$session_dir/$name"/trace.*)
  offences=$(changing_calls "${traces[@]}")
  [ -z "$offences" ] || fail "$name: the monitor changed the file system:"$'\n'"$offences"
  for file in "$@"; do
    grep -aqhE "^openat\(.*\"$file\", O_RDONLY" "${traces[@]}" ||
      fail "$name: the trace shows no read of $file; is strace working?"
  done
  note "$name: ${#traces[@]} processes and threads traced, $(cat "${traces[@]}" | wc -l) calls, no change"
}

start_x_session

# --- refresh: through the first poll, then closed --------------------------------------------
write_every_status '1,0,-1,1,120.4' '-1,1,1,1,-35.2'
install_program "$status_dir/"
before=$(listing)
traced_run refresh
monitor=$(wait_for_window "$kMonitorCaption" 20) || fail "refresh: no monitor window appeared"
expected="$kGreen $kLightYellow $kRed $kGreen $kRed $kRed $kGreen $kGreen $kGreen $kGreen "
while (($(ms_since "$kestrova_started") < 12500)); do sleep 0.2; done
colours=$(light_colours "$monitor")
[ "$colours" = "$expected" ] || fail "refresh: after the first poll the lights read: $colours"
wmctrl -i -c "$monitor"
wait_for_exit 10 "$tracer_pid"  # strace ends with the monitor's status
[ "$exit_status" -eq 0 ] || fail "refresh: closed, the monitor ended with status $exit_status"
judge refresh "$app_dir/Path.txt" "$status_dir/StatusEURUSD.csv" "$status_dir/StatusGBPUSD.csv"
fresh_tmp_unchanged refresh
[ "$(listing)" = "$before" ] || fail "refresh: files changed:"$'\n'"$(diff <(echo "$before") <(listing))"

# --- failure: the start-up failure message, dismissed ----------------------------------------
rm "$status_dir/StatusGBPUSD.csv"
before=$(listing)
traced_run failure
message=$(wait_for_window "$kFailureCaption" 20) || fail "failure: no failure message appeared"
press_return_in "$message"
wait_for_exit 10 "$tracer_pid"  # strace ends with the monitor's status
[ "$exit_status" -eq 1 ] || fail "failure: the monitor ended with status $exit_status, not 1"
judge failure "$app_dir/Path.txt" "$status_dir/StatusEURUSD.csv"
fresh_tmp_unchanged failure
[ "$(listing)" = "$before" ] || fail "failure: files changed:"$'\n'"$(diff <(echo "$before") <(listing))"

echo "never_writes: passed"
