#!/usr/bin/env bash
# Measures what keeping the monitor on top costs the whole desktop while nothing covers it:
# the CPU time of the X server, the window manager and the program together over a minute of
# idle, beside the floor, the bare window that asks to be raised every 100 ms, under openbox,
# xfwm4, kwin and mutter, each program on a private X display of its own, all side by side. Then
# how soon the monitor is back on top after a rival is activated over it, in the X server's time.
#   bench/window/desktop_idle.sh [BUILD_DIR]     (default build, the default preset's)
# BENCH_SECONDS (default 60), BENCH_COVERS (default 5) and BENCH_WMS (default all four) change
# the run. Target: the monitor's desktop at most 0.25x of the floor's on every window manager.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${BENCH_SECONDS:-60}
covers=${BENCH_COVERS:-5}
read -r -a wms <<<"${BENCH_WMS:-openbox xfwm4 kwin mutter}"

# One desktop: desktop_idle.sh --one BUILD_DIR WM monitor|floor prints
#   desktop WM PROGRAM X_MS WM_MS PROGRAM_MS [BACK_ON_TOP_MS...]
if [ "${1:-}" = --one ]; then
  build=$2 wm=$3 program=$4
  export KESTROVA_BIN="$build/app/kestrova" KESTROVA_WINDOW_FACTS="$build/tests/harness/window_facts"
  export KESTROVA_PAIR_TABLE="$build/tests/harness/pair_table"
  export KESTROVA_STACKING_WATCH="$build/tests/qt/e2e/stacking_watch"
  # shellcheck source-path=SCRIPTDIR source=../../tests/qt/e2e/x_session.sh
  source "$root/tests/qt/e2e/x_session.sh"
  start_x_session "$wm"
  wm_pid=${started_pids[-1]}
  x_pid=''
  for pid in "${started_pids[@]}"; do
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" != Xvfb ] || x_pid=$pid
  done
  # Both pairs ready: the monitor refreshes on every poll, as in normal use.
  write_every_status '1,0,-1,1,250.75' '-1,1,1,1,-35.2'
  install_program "$status_dir/"
  rival=$(start_rival 400x120+150+120)
  xdotool windowactivate --sync "$rival"
  if [ "$program" = monitor ]; then
    start_program
    window=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
  else
    "$build/bench/window/bare_window" >/dev/null 2>&1 &
    kestrova_pid=$!
    started_pids+=("$kestrova_pid")
    window=$(find_window '^Bare window$' 10 "$kestrova_pid") || fail "no bare window appeared"
  fi
  xdotool windowmove --sync "$window" 200 150

  # CPU time of every thread of a process so far, in ns.
  cpu_ns() { cat "/proc/$1"/task/*/schedstat | awk '{ns += $1} END {print ns}'; }
  sleep 2
  declare -A from
  for pid in "$x_pid" "$wm_pid" "$kestrova_pid"; do from[$pid]=$(cpu_ns "$pid"); done
  sleep "$seconds"
  spent=()
  for pid in "$x_pid" "$wm_pid" "$kestrova_pid"; do
    spent+=($((($(cpu_ns "$pid") - from[$pid]) / 1000000)))
  done

  back=()
  if [ "$program" = monitor ]; then
    start_stacking_watch "$window"
    for _ in $(seq "$covers"); do
      mark=$(stacking_mark)
      xdotool windowactivate "$rival"
      sleep 1
      back+=("$(back_on_top_ms "$mark" "$window")") || fail "$wm: the monitor stayed covered"
    done
  fi
  echo "desktop $wm $program ${spent[*]} ${back[*]}"
  exit 0
fi

build=${1:-"$root/build"}
if [ -z "${1:-}" ]; then
  # shellcheck source-path=SCRIPTDIR source=../../scripts/lib/build.sh
  source "$root/scripts/lib/build.sh"
  (cd "$root" && preset_build "$build/bench-build.log" default kestrova bare_window window_facts \
    pair_table stacking_watch) || [ $? = 2 ]
fi
for binary in app/kestrova bench/window/bare_window tests/harness/window_facts tests/harness/pair_table \
  tests/qt/e2e/stacking_watch; do
  [ -x "$build/$binary" ] || { echo "no $build/$binary: build the project first" >&2; exit 1; }
done

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for wm in "${wms[@]}"; do
  for program in monitor floor; do
    bash "$0" --one "$build" "$wm" "$program" >"$logs/$wm.$program" 2>&1 &
    pids+=($!)
  done
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
for log in "$logs"/*; do grep -q '^desktop ' "$log" || failed=1; done
if ((failed)); then
  tail -n 20 "$logs"/*
  echo "desktop_idle: a desktop failed (above)" >&2
  exit 1
fi
# The figures of one desktop: WM PROGRAM.
figures() { grep '^desktop ' "$logs/$1.$2"; }

printf '%-8s %9s %9s %6s %6s   %10s %10s   %s\n' wm monitor floor ratio target \
  "monitor's" "floor's" "back on top (ms)"
for wm in "${wms[@]}"; do
  read -r _ _ _ mx mwm mprog back <<<"$(figures "$wm" monitor)"
  read -r _ _ _ fx fwm fprog <<<"$(figures "$wm" floor)"
  awk -v wm="$wm" -v m=$((mx + mwm + mprog)) -v f=$((fx + fwm + fprog)) -v mp="$mprog" \
    -v fp="$fprog" -v back="$back" 'BEGIN {
      n = split(back, b, " ")
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (b[j] < b[i]) { t = b[i]; b[i] = b[j]; b[j] = t }
      printf "%-8s %9d %9d %6.2f %6s   %10d %10d   median %s, most %s\n", wm, m, f,
        (f > 0 ? m / f : 0), "0.25", mp, fp, b[int((n + 1) / 2)], b[n]
    }'
done
echo "monitor, floor: CPU ms over ${seconds} s of idle of the X server, the window manager and" \
  "the program together; ratio: monitor / floor"
echo "monitor's, floor's: the program's own CPU ms of those; back on top: from the rival's" \
  "activation to the monitor on top again, ${covers} times, in the X server's ms"
for wm in "${wms[@]}"; do
  for program in monitor floor; do
    read -r _ _ _ x w p _ <<<"$(figures "$wm" "$program")"
    echo "  $wm $program: X server $x, window manager $w, program $p"
  done
done
