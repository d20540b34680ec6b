#!/usr/bin/env bash
# Proof under bad input (scripts/test.sh runs it beside the other suites; the packages of
# scripts/install-deps.sh must be installed). Each of its builds runs half as many compilers at
# once as there are cores (at least two), so that the suites beside it keep cores for their own
# builds and tests:
#   1. the fuzz targets, built with clang and libFuzzer with the fuzz preset (build-fuzz), each
#      for a bounded time, all at once;
#   2. meanwhile, the whole test suite built with the address and undefined behaviour
#      sanitizers with the asan preset (build-asan), and run there.
# Each fuzz target and each test counts once; a build that breaks, or that prints a warning,
# counts as one failure. A line for each target and each test as it ends, the whole output of a
# part that failed once both have ended, then "proof: N passed, M failed". KESTROVA_FUZZ_SECONDS
# sets each target's time (15).
set -uo pipefail
cd "$(dirname "$0")/.." || exit
fuzz_seconds=${KESTROVA_FUZZ_SECONDS:-15}
# shellcheck source=scripts/lib/suite.sh
source scripts/lib/suite.sh
# shellcheck source=scripts/lib/build.sh
source scripts/lib/build.sh
build_jobs=$(($(nproc) / 2 > 2 ? $(nproc) / 2 : 2))
logs=$(mktemp -d)
trap 'rm -rf "$logs"; end_private_runtime_dir' EXIT
use_private_runtime_dir

# --- 1. fuzzing -------------------------------------------------------------------------------

# fuzz_target NAME: runs one target from its seeds (and what earlier runs found interesting)
# for the set time. A finding lands in build-fuzz/findings/NAME-*.
fuzz_target() {
  local name=$1 options=()
  [ "$name" = field_reader ] && options+=(-max_len=16384)  # so that read-ahead can show
  mkdir -p "build-fuzz/corpus/$name" build-fuzz/findings
  "build-fuzz/${name}_fuzzer" "${options[@]}" -max_total_time="$fuzz_seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "build-fuzz/corpus/$name" "fuzz/corpus/$name" >"build-fuzz/$name.log" 2>&1
}

# All targets at once; each reports on its own.
run_fuzzers() {
  local name pids=() names=() status=0 targets input
  read -ra targets < <(sed -n 's/^set(KESTROVA_FUZZ_TARGETS \(.*\))$/\1/p' fuzz/targets.cmake)
  for name in "${targets[@]}"; do
    fuzz_target "$name" &
    pids+=($!)
    names+=("$name")
  done
  for i in "${!pids[@]}"; do
    name=${names[$i]}
    if wait "${pids[$i]}"; then
      fuzz_passed=$((fuzz_passed + 1))
      echo "fuzz $name: $(grep -m1 -oE 'stat::number_of_executed_units: [0-9]+' "build-fuzz/$name.log" |
        grep -oE '[0-9]+') inputs in ${fuzz_seconds}s, no finding"
    else
      status=1
      fuzz_failed=$((fuzz_failed + 1))
      echo "fuzz $name: FINDING (log build-fuzz/$name.log)"
      grep -E -A12 'property broken|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error' \
        "build-fuzz/$name.log" | head -40
      for input in build-fuzz/findings/"$name"-*; do
        [ ! -e "$input" ] || echo "  input: $input"
      done
      echo "  replay: build-fuzz/${name}_fuzzer <input>; once fixed, keep the input in fuzz/corpus/$name/"
    fi
  done
  return $status
}

fuzz_passed=0 fuzz_failed=0
fuzzing() {
  echo "== proof: fuzz targets (build-fuzz)"
  preset_build build-fuzz/preset-build.log fuzz
  local built=$?
  if [ "$built" = 1 ]; then
    echo "fuzz: 0 passed, 1 failed (the build)"
    return 1
  fi
  run_fuzzers
  [ "$built" = 0 ] || fuzz_failed=$((fuzz_failed + 1))
  echo "fuzz: $fuzz_passed passed, $fuzz_failed failed"
  [ "$fuzz_failed" = 0 ]
}

# --- 2. the sanitizer build -------------------------------------------------------------------

# The asan test preset sets the sanitizers' options and leaves out the window's long runs,
# which are the native suite's; here the window's code runs in its other tests.
sanitized() {
  echo "== proof: every test under the sanitizers (build-asan)"
  preset_build build-asan/preset-build.log asan
  local built=$?
  if [ "$built" = 1 ]; then
    echo "sanitizers: 0 passed, 1 failed (the build)"
    return 1
  fi
  ctest_suite sanitizers "$built" ctest --preset asan -j "$(ctest_jobs)"
}

# --- both, side by side -----------------------------------------------------------------------

parts=(fuzzing sanitized)
for part in "${parts[@]}"; do
  { "$part" 2>&1; echo $? >"$logs/$part.status"; } | tee "$logs/$part.log" | progress_lines '' &
done
wait

total_passed=0 total_failed=0
for part in "${parts[@]}"; do
  status=$(cat "$logs/$part.status")
  read -r passed failed <<<"$(suite_counts "$logs/$part.log" "$status")"
  if [ "$failed" != 0 ]; then
    echo "======== proof, $part: the whole output"
    cat "$logs/$part.log"
  fi
  total_passed=$((total_passed + passed)) total_failed=$((total_failed + failed))
done
echo "proof: $total_passed passed, $total_failed failed"
[ "$total_failed" = 0 ]
