# shellcheck shell=bash disable=SC2034  # `whole` is for the scripts that source it
# Sourced by the checks that run kestrova-check beside tests/proof/status_writer.

# learn_whole_outputs WRITER-COMMAND...: fills `whole` with every output a run of the check tool
# may print beside the writer, one record of each file and the lower profit shown, from the
# writer's records as it lists them (the lights' colours in order, which the check tool names by
# their letters). Fails when the writer lists fewer than two.
learn_whole_outputs() {
  local letters=(M A V5 V3 T) records=() name written shown profit_line colours named joined i
  local eur gbp lower
  local -A lights=() profit=() line=()
  while IFS=$'\t' read -r name written shown profit_line; do
    records+=("$name")
    read -ra colours <<<"$shown"
    named=()
    for i in "${!letters[@]}"; do named+=("${letters[i]} ${colours[i]}"); done
    printf -v joined '%s, ' "${named[@]}"
    lights[$name]=${joined%, }
    profit[$name]=${written##*,} line[$name]=$profit_line
  done < <("$@" records | tr -d '\r')
  ((${#records[@]} >= 2)) || { echo "FAIL: the writer lists ${#records[@]} records"; return 1; }
  declare -gA whole=()
  for eur in "${records[@]}"; do
    for gbp in "${records[@]}"; do
      lower=$eur
      (($(printf '%.0f' "${profit[$gbp]}") < $(printf '%.0f' "${profit[$eur]}"))) && lower=$gbp
      whole["EUR/USD: ready
GBP/USD: ready
EUR/USD lights: ${lights[$eur]}
GBP/USD lights: ${lights[$gbp]}
${line[$lower]}"]=1
    done
  done
}
