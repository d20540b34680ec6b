#!/usr/bin/env bash
# Proof under bad input and over time, after the ordinary tests (scripts/test.sh runs it; the
# packages of scripts/install-deps.sh must be installed):
#   1. the fuzz targets, built with clang and libFuzzer in build-fuzz, each for a bounded time;
#   2. the whole test suite built with the address and undefined behaviour sanitizers in
#      build-asan;
#   3. in the ordinary native build (build/), the core soak of a million ticks. The inputs from
#      the wild and the never-writes trace are in that build's ctest run, and in the sanitizer
#      run above.
# Exits non-zero when anything failed. KESTROVA_FUZZ_SECONDS sets each target's time (15).
set -uo pipefail
cd "$(dirname "$0")/.." || exit
root=$PWD
fuzz_seconds=${KESTROVA_FUZZ_SECONDS:-15}
soak_ticks=${KESTROVA_SOAK_TICKS:-1000000}
jobs=$(nproc)
passed=0 failed=0

# step NAME COMMAND...: runs one proof and counts it.
step() {
  local name=$1
  shift
  echo "== proof: $name"
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "== proof: $name FAILED"
  fi
}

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
      echo "fuzz $name: $(grep -m1 -oE 'stat::number_of_executed_units: [0-9]+' "build-fuzz/$name.log" |
        grep -oE '[0-9]+') inputs in ${fuzz_seconds}s, no finding"
    else
      status=1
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
export LSAN_OPTIONS=suppressions=$root/tests/proof/lsan.supp:print_suppressions=0

build_asan() {
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS=-O1 $sanitizers" \
    "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers" "-DCMAKE_SHARED_LINKER_FLAGS=$sanitizers" \
    -DKESTROVA_BENCHMARKS=OFF >/dev/null &&
    cmake --build build-asan
}

test_asan() {
  ctest --test-dir build-asan --output-on-failure -j "$((jobs < 8 ? jobs : 8))" --timeout 300
}

# --- 3. the native proofs ---------------------------------------------------------------------

build_native() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
    cmake --build build --target proof_core_soak
}

step "fuzz targets built (build-fuzz)" build_fuzz && step "fuzzing, ${fuzz_seconds}s a target" run_fuzzers
step "sanitizer build (build-asan)" build_asan && step "every test under the sanitizers" test_asan
step "native build (build)" build_native &&
  step "core soak, $soak_ticks ticks" build/tests/proof/proof_core_soak "$soak_ticks"

echo "proof: $passed passed, $failed failed"
[ "$failed" = 0 ]
