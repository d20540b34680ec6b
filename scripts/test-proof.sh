#!/usr/bin/env bash
# Proof under bad input (scripts/test.sh runs it beside the other suites; the packages of
# scripts/install-deps.sh must be installed):
#   1. the fuzz targets, built with clang and libFuzzer in build-fuzz, each for a bounded time,
#      all at once;
#   2. meanwhile, the whole test suite built with the address and undefined behaviour
#      sanitizers in build-asan, and run there.
# Each fuzz target and each test counts once; a build that breaks counts as one failure. Ends
# with "proof: N passed, M failed". KESTROVA_FUZZ_SECONDS sets each target's time (15).
set -uo pipefail
cd "$(dirname "$0")/.." || exit
root=$PWD
fuzz_seconds=${KESTROVA_FUZZ_SECONDS:-15}
# shellcheck source=scripts/lib/suite.sh
source scripts/lib/suite.sh
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# --- 1. fuzzing -------------------------------------------------------------------------------

build_fuzz() {
  cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null &&
    cmake --build build-fuzz
}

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
  local name pids=() names=() status=0
  for name in $(sed -n 's/^set(KESTROVA_FUZZ_TARGETS \(.*\))$/\1/p' fuzz/targets.cmake); do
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
      ls build-fuzz/findings/"$name"-* 2>/dev/null | sed 's/^/  input: /'
      echo "  replay: build-fuzz/${name}_fuzzer <input>; once fixed, keep the input in fuzz/corpus/$name/"
    fi
  done
  return $status
}

# --- 2. the sanitizer build -------------------------------------------------------------------

sanitizers="-fsanitize=address,undefined -fno-omit-frame-pointer"
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# A 64 MiB status file read at every try of a failing read takes a while under the sanitizers.
export KESTROVA_WILD_TIME_LIMIT=300
export LSAN_OPTIONS=suppressions=$root/tests/proof/lsan.supp:print_suppressions=0

build_asan() {
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS=-O1 $sanitizers" \
    "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers" "-DCMAKE_SHARED_LINKER_FLAGS=$sanitizers" \
    -DKESTROVA_BENCHMARKS=OFF >/dev/null &&
    cmake --build build-asan
}

# The window's long runs are the native suite's; here the window's code runs in its other tests.
test_asan() {
  ctest --test-dir build-asan --output-on-failure -j "$(ctest_jobs)" --timeout 300 \
    -E '^proof_window\.(soak|live_writer_in_place)$'
}

# --- both, side by side -----------------------------------------------------------------------

fuzz_passed=0 fuzz_failed=0
fuzzing() {
  echo "== proof: fuzz targets (build-fuzz)"
  if ! build_fuzz; then
    echo "fuzz: 0 passed, 1 failed (the build)"
    return 1
  fi
  run_fuzzers
  echo "fuzz: $fuzz_passed passed, $fuzz_failed failed"
}

sanitized() {
  echo "== proof: every test under the sanitizers (build-asan)"
  if ! build_asan; then
    echo "sanitizers: 0 passed, 1 failed (the build)"
    return 1
  fi
  test_asan | tee "$logs/asan-ctest.log"
  read -r asan_passed asan_failed <<<"$(ctest_counts "$logs/asan-ctest.log")"
  [ -n "${asan_passed:-}" ] || asan_passed=0 asan_failed=1
  echo "sanitizers: $asan_passed passed, $asan_failed failed"
}

fuzzing >"$logs/fuzz.log" 2>&1 &
fuzz_pid=$!
sanitized >"$logs/asan.log" 2>&1
asan_status=$?
wait "$fuzz_pid"
fuzz_status=$?
cat "$logs/fuzz.log" "$logs/asan.log"

read -r p1 f1 <<<"$(suite_counts "$logs/fuzz.log" "$fuzz_status")"
read -r p2 f2 <<<"$(suite_counts "$logs/asan.log" "$asan_status")"
echo "proof: $((p1 + p2)) passed, $((f1 + f2)) failed"
[ $((f1 + f2)) = 0 ]
