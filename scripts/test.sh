#!/usr/bin/env bash
# Installs what the tests need, builds, and runs every test: the core, the check tool, the Linux
# window under Xvfb, the Windows program under Wine, and the proofs under bad input.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure -LE proof_window -j "$(($(nproc) < 8 ? $(nproc) : 8))"

for suite in scripts/test-win32.sh scripts/test-proof.sh scripts/test-proof-window.sh; do
  if [ -x "$suite" ]; then
    echo "== $suite"
    "$suite"
  fi
done
