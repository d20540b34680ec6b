#!/usr/bin/env bash
# A newcomer's first run: installs what building needs, builds and installs Kestrova into
# out/demo, points it at a demo status folder that a stand-in for the trading side keeps
# changing, and runs the window until you close it.
#   scripts/demo.sh [--skip-deps]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-demo"  # the demo preset's
prefix="$root/out/demo"
status="$prefix/status"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "demo: the monitor is a desktop window; run this inside a desktop session" >&2
  exit 1
fi

[ "${1:-}" = --skip-deps ] || "$root/scripts/install-deps.sh" demo

cd "$root"
cmake --preset demo
cmake --build --preset demo
cmake --install "$build" --prefix "$prefix"

# The monitor looks for Path.txt beside its own executable; file names are appended to the
# folder it names, hence the trailing slash.
mkdir -p "$status"
cp "$root"/demo/status/Status*.csv "$status/"
printf '%s/\n' "$status" >"$prefix/bin/Path.txt"

"$root/demo/demo-writer.sh" "$status" 3 &
writer=$!
trap 'kill "$writer" 2>/dev/null || true; wait "$writer" 2>/dev/null || true' EXIT

echo "demo: status folder $status, rewritten every 3 seconds"
echo "demo: the lights first change at the first poll, 10 seconds in, then every 10 seconds"
echo "demo: close the window to end the demo"
"$prefix/bin/kestrova"
