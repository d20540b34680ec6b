# shellcheck shell=bash disable=SC2154 # status_dir is the sourcing script's
# Sourced by the end-to-end harnesses of both window systems (tests/qt/e2e/x_session.sh and
# tests/win32/e2e/desktop.sh): failing and passing, the status files, the monitor's facts as the
# test-only programs of tests/harness print them, finding a window and reading its pixels.
#
# The sourcing script sets status_dir, the status folder. For the Windows build it sets
# fact_runner=(wine), so that the programs named by KESTROVA_PAIR_TABLE, KESTROVA_POLL_INTERVAL
# and KESTROVA_WINDOW_FACTS run under Wine.

fact_runner=()

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
pass() { echo "ok: $*"; }

# Milliseconds on the clock, and since an earlier reading.
now_ms() { echo $(($(date +%s%N) / 1000000)); }
ms_since() { echo $(($(now_ms) - $1)); }

# load_pair_table: the pair table as pair_table prints it, in its order, as kPairNames
# ("EUR/USD" ...) and kStatusFiles ("StatusEURUSD.csv" ...). write_status loads it when it
# must; a script that writes the files only in subshells loads it first. Under Wine it is
# loaded by start_wine, and no status file is written before.
load_pair_table() {
  : "${KESTROVA_PAIR_TABLE:?KESTROVA_PAIR_TABLE must name the built pair_table program}"
  local table name file
  table=$(print_fact "$KESTROVA_PAIR_TABLE") || fail "pair_table did not run"
  kPairNames=() kStatusFiles=()
  while read -r name file; do
    [[ "$name" =~ ^[A-Z]{3}/[A-Z]{3}$ && "$file" =~ ^[A-Za-z0-9]+\.csv$ ]] ||
      fail "pair_table printed: $table"
    kPairNames+=("$name") kStatusFiles+=("$file")
  done <<<"$table"
  ((${#kStatusFiles[@]} > 0)) || fail "pair_table printed no pair"
  readonly kPairNames kStatusFiles
}

# write_status EUR|GBP CONTENT: replaces the status file of the pair whose first currency is
# given, the way the trading side should, a new file and then a rename, so that the monitor
# never reads half of it.
write_status() {
  local pair=$1 content=$2 index
  [ -n "${kStatusFiles+set}" ] || load_pair_table
  for index in "${!kPairNames[@]}"; do
    if [ "${kPairNames[index]%%/*}" = "$pair" ]; then
      printf '%s\r\n' "$content" >"$status_dir/.${kStatusFiles[index]}.tmp"
      mv -f "$status_dir/.${kStatusFiles[index]}.tmp" "$status_dir/${kStatusFiles[index]}"
      return 0
    fi
  done
  fail "write_status: no pair $pair in the pair table"
}

# write_every_status FIRST [OTHERS]: the first pair's status file holds FIRST, every other
# pair's OTHERS (FIRST when none), each written as write_status writes it.
write_every_status() {
  local first=$1 others=${2-$1} name
  [ -n "${kStatusFiles+set}" ] || load_pair_table
  write_status "${kPairNames[0]%%/*}" "$first"
  for name in "${kPairNames[@]:1}"; do write_status "${name%%/*}" "$others"; done
}

# What a test-only program of tests/harness prints, without the CR a Windows program ends lines with.
print_fact() {
  local program=$1
  shift
  "${fact_runner[@]}" "$program" "$@" | tr -d '\r'
}

# The monitor's poll interval in milliseconds.
poll_interval_ms() {
  : "${KESTROVA_POLL_INTERVAL:?KESTROVA_POLL_INTERVAL must name the built poll_interval program}"
  local interval
  interval=$(print_fact "$KESTROVA_POLL_INTERVAL") || fail "poll_interval did not run"
  [[ "$interval" =~ ^[1-9][0-9]*$ ]] || fail "poll_interval printed '$interval'"
  echo "$interval"
}

# load_window_facts: what window_facts prints, as
#   kMonitorCaption             the monitor window's caption, as a pattern for find_window
#   kLightYellow, kRed, kGreen  each light colour as "R,G,B"
#   kColourOf                   the same by the check tool's name of the colour ("light-yellow")
#   kProfitBox                  the profit line's box at 96 DPI, as ImageMagick's crop geometry
load_window_facts() {
  : "${KESTROVA_WINDOW_FACTS:?KESTROVA_WINDOW_FACTS must name the built window_facts program}"
  local facts name rgb
  facts=$(print_fact "$KESTROVA_WINDOW_FACTS") || fail "window_facts did not run"
  declare -gA kColourOf=()
  while read -r name rgb; do
    [[ "$rgb" =~ ^[0-9]+,[0-9]+,[0-9]+$ ]] || fail "window_facts printed the colour: $name $rgb"
    kColourOf[$name]=$rgb
  done < <(sed -n 's/^colour //p' <<<"$facts")
  kLightYellow=${kColourOf[light-yellow]:-} kRed=${kColourOf[red]:-} kGreen=${kColourOf[green]:-}
  kMonitorCaption="^$(sed -n 's/^caption //p' <<<"$facts" | sed 's/[][\\.*^$+?(){}|]/\\&/g')\$"
  kProfitBox=$(sed -n 's/^profit-box //p' <<<"$facts")
  if [ -z "$kLightYellow" ] || [ -z "$kRed" ] || [ -z "$kGreen" ] || [ "$kMonitorCaption" = '^$' ] ||
    ! [[ "$kProfitBox" =~ ^[0-9]+x[0-9]+\+[0-9]+\+[0-9]+$ ]]; then
    fail "window_facts printed: $facts"
  fi
  readonly kMonitorCaption kLightYellow kRed kGreen kColourOf kProfitBox
}

# light_points [DPI]: where each light is sampled, in client pixels at DPI (96 when none), one
# "PAIR INDEX X Y" line per light, EUR/USD's five lights M to T first.
light_points() {
  : "${KESTROVA_WINDOW_FACTS:?KESTROVA_WINDOW_FACTS must name the built window_facts program}"
  local facts points
  facts=$(print_fact "$KESTROVA_WINDOW_FACTS" "${1:-96}") || fail "window_facts did not run"
  points=$(sed -n 's/^light //p' <<<"$facts")
  if [ -z "$points" ] || grep -Eqv '^[A-Z]{3}/[A-Z]{3} [0-9]+ [0-9]+ [0-9]+$' <<<"$points"; then
    fail "window_facts printed no light points: $facts"
  fi
  echo "$points"
}

# find_window CAPTION [TIMEOUT_S] [PID]: prints the id of a visible window whose caption matches
# the pattern CAPTION, of process PID if given, waiting up to TIMEOUT_S seconds (10 when none).
# Returns 1 at once when PID has ended.
find_window() {
  local caption=$1 timeout=${2:-10} pid=${3:-} found
  local -a of_pid=()
  [ -z "$pid" ] || of_pid=(--pid "$pid")
  local deadline=$(($(now_ms) + timeout * 1000))
  while (($(now_ms) < deadline)); do
    found=$(xdotool search --all --onlyvisible "${of_pid[@]}" --name "$caption" 2>/dev/null |
      head -1 || true)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# The ImageMagick expression of the colour at "X,Y", as "R,G,B".
colour_at() {
  echo "%[fx:int(255*p{$1}.r+.5)],%[fx:int(255*p{$1}.g+.5)],%[fx:int(255*p{$1}.b+.5)]"
}

# pixel PNG X Y: the colour of one pixel of a screenshot, as "R,G,B".
pixel() { convert "$1" -format "$(colour_at "$2,$3")" info:; }

# pixels PNG X,Y...: the colours of several pixels of a screenshot, each as "R,G,B" and a space.
pixels() {
  local shot=$1 point format=''
  shift
  for point; do format+="$(colour_at "$point") "; done
  convert "$shot" -format "$format" info:
}

# light_patch PNG X Y: the colours of the 6x3 pixels about a light's sample point X,Y (light_points),
# inside the shape and clear of its letter, as "R,G,B" lines, the most common first.
light_patch() {
  convert "$1" -crop "6x3+$(($2 - 3))+$(($3 - 1))" +repage -depth 8 txt:- |
    sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' |
    sort | uniq -c | sort -rn | awk '{print $2}'
}

# hatched_light PNG X Y COLOUR: whether the light at X,Y is drawn as a marked one: most of it
# still COLOUR ("R,G,B"), crossed by dark lines. A live light is COLOUR alone there.
hatched_light() {
  local colours
  colours=$(light_patch "$1" "$2" "$3")
  [ "$(head -1 <<<"$colours")" = "$4" ] &&
    awk -F, '$1 + $2 + $3 < 200 {dark = 1} END {exit !dark}' <<<"$colours"
}

# plain_light PNG X Y COLOUR: whether the light at X,Y is COLOUR alone, as a live light is.
plain_light() { [ "$(light_patch "$1" "$2" "$3")" = "$4" ]; }

# each_light PAIR CHECK SHOT COLOUR: whether CHECK (hatched_light or plain_light) holds, for
# COLOUR, for every light of PAIR in the screenshot SHOT, taken at 96 DPI.
each_light() {
  local x y
  while read -r x y; do
    "$2" "$3" "$x" "$y" "$4" || return 1
  done < <(light_points 96 | awk -v pair="$1" '$1 == pair {print $3, $4}')
}

# screenshot_until WINDOW SHOT WITHIN_MS WHAT TEST...: screenshots of WINDOW into SHOT until
# TEST holds for one, for at most WITHIN_MS, else fails naming WHAT with what the window reads
# (read_window_text, screen_text.sh).
screenshot_until() {
  local window=$1 shot=$2 deadline=$(($(now_ms) + $3)) what=$4
  shift 4
  until import -window "$window" "$shot" && "$@"; do
    (($(now_ms) < deadline)) ||
      fail "$what never came; the window reads: $(read_window_text "$window" "$(dirname "$shot")")"
    sleep 0.3
  done
}
