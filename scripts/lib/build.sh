# shellcheck shell=bash
# Building with the presets of CMakePresets.json (fuzz/CMakePresets.json for the fuzz targets),
# quietly: CMake's and the compiler's output is kept in a log and printed only when a step fails
# or the compiler or linker warned. Source it.

# The source folder of each preset that is not the project's own.
declare -A kPresetSource=([fuzz]=fuzz)

# preset_build LOG PRESET [TARGET...]: configures and builds PRESET (only TARGETs, when given),
# from the folder the script runs in, with at most build_jobs compilers at once (ninja's own
# number when unset), and says how long it took. Returns 0 for a clean build, 1
# for a build that failed and 2 for a build that printed a warning; in either of the last two
# cases prints the log or the warnings.
preset_build() {
  local log=$1 preset=$2
  shift 2
  local source=${kPresetSource[$preset]:-.} options=() started=$SECONDS
  (($# == 0)) || options=(--target "$@")
  [ -z "${build_jobs:-}" ] || options+=(--parallel "$build_jobs")
  mkdir -p "$(dirname "$log")"
  if ! (cd "$source" && cmake --preset "$preset" &&
    cmake --build --preset "$preset" "${options[@]}") >"$log" 2>&1; then
    cat "$log"
    echo "build: the $preset build failed (its output above)"
    return 1
  fi
  if grep -q 'warning:' "$log"; then
    grep -A4 'warning:' "$log"
    echo "build: the $preset build printed a warning (above; the whole output is in $log)"
    return 2
  fi
  echo "build: the $preset build, $((SECONDS - started)) s"
}

# quietly LOG COMMAND...: runs COMMAND with its output in LOG, printed only when it fails.
quietly() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 && return 0
  local status=$?
  cat "$log"
  return "$status"
}
