#!/usr/bin/env bash
# Stands in for the trading side: every few seconds replaces StatusEURUSD.csv and
# StatusGBPUSD.csv in a status folder with new signals and drifting profits. Each file is
# written beside the old one under a temporary name and renamed over it, so the monitor never
# reads half a file.
#   demo/demo-writer.sh STATUS_FOLDER [SECONDS]
set -euo pipefail

folder=${1:?usage: demo-writer.sh STATUS_FOLDER [SECONDS]}
interval=${2:-3}
[ -d "$folder" ] || { echo "demo-writer: no folder $folder" >&2; exit 1; }

# Half the signals positive, so the combined "T" light turns green now and then.
signal() {
  local draw=$((RANDOM % 4))
  echo $((draw >= 2 ? 1 : draw - 1))
}

# Profits in cents, drifting by up to $40 either way each time.
declare -A profit_cents=([EUR]=25075 [GBP]=-3520)

write_pair() {
  local pair=$1 cents
  cents=$((profit_cents[$pair] + RANDOM % 8001 - 4000))
  profit_cents[$pair]=$cents
  local sign='' magnitude=$cents
  if ((cents < 0)); then sign='-' magnitude=$((-cents)); fi
  local line
  line=$(printf '%s,%s,%s,%s,%s%d.%02d' "$(signal)" "$(signal)" "$(signal)" "$(signal)" \
    "$sign" $((magnitude / 100)) $((magnitude % 100)))
  printf '%s\r\n' "$line" >"$folder/.Status${pair}USD.csv.tmp"
  mv -f "$folder/.Status${pair}USD.csv.tmp" "$folder/Status${pair}USD.csv"
}

while true; do
  write_pair EUR
  write_pair GBP
  sleep "$interval"
done
