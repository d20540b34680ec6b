#!/usr/bin/env bash
# A trading side that locks each status file while it rewrites it in place (share mode 0,
# CREATE_ALWAYS, held about a millisecond): the monitor's reads that it refuses are tried again.
# 500 runs of kestrova-check.exe beside it all succeed and each shows whole records; kestrova.exe
# beside it goes through three polls without ending.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
runs=${EXCLUSIVE_WRITER_RUNS:-500}
# 0: the writer rewrites as fast as it can, each file held about half the time.
pause_ms=${EXCLUSIVE_WRITER_PAUSE_MS:-8}
start_desktop
start_wine
poll_s=$(($(poll_interval_ms) / 1000))
write_path_txt
cp "$KESTROVA_CHECK_EXE" "$app_dir/kestrova-check.exe"

start_locking_writer "$EXCLUSIVE_WRITER_EXE" 600 "$pause_ms"
# stalls: how often the machine has stalled the writer with a file held, which any reader must
# fail beside (the writer prints each).
stalls() { grep -ac '^stalled: ' "$e2e_work/writer.log" || true; }
# The runs count only where the writer held each file briefly, as the case says; runs beside a
# stall run again, three times at most.
for attempt in 1 2 3; do
  stalled_before=$(stalls)
  run_checks "$runs"
  [ "$(stalls)" != "$stalled_before" ] || break
  echo "the machine stalled the writer with a file held ($(grep -a '^stalled: ' \
    "$e2e_work/writer.log" | tail -n 1)): the $runs runs again"
done
[ "$(stalls)" = "$stalled_before" ] || fail "the machine stalled the writer in each of three tries"
if grep -q '^error\|^failed: ' "$e2e_work/check.txt"; then
  fail "kestrova-check.exe failed beside the writer: $(grep -m3 '^error\|^failed: ' "$e2e_work/check.txt")"
fi
# Record n has all four signals (n % 3) - 1 and the profit 1000 + n (EUR/USD, the lower one).
torn=$(awk '
  BEGIN { look[-1] = "M red, A red, V5 red, V3 red, T red"
          look[1] = "M green, A green, V5 green, V3 green, T green"
          look[0] = "M light-yellow, A light-yellow, V5 light-yellow, V3 light-yellow, T red" }
  /^EUR\/USD lights: / { eur = substr($0, 17) }
  /^GBP\/USD lights: / { gbp = substr($0, 17) }
  /^Profit: / {
    runs++
    profit = substr($0, 10); gsub(/[$,]/, "", profit); n = profit - 1000
    if (eur != look[n % 3 - 1] || (gbp != look[-1] && gbp != look[0] && gbp != look[1])) print
    eur = gbp = ""
  }
  END { if (runs != '"$runs"') print "only " runs + 0 " runs showed a profit" }' "$e2e_work/check.txt")
[ -z "$torn" ] || fail "records not whole: $torn"
pass "$runs runs of kestrova-check.exe beside the locking writer, each with whole records"

# Three polls.
kestrova_beside_writer "${EXCLUSIVE_WRITER_WINDOW_SECONDS:-$((3 * poll_s + 5))}" "the locking writer"
