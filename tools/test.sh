#!/usr/bin/env bash
# Builds Zelkora with its tests and runs every test: unit, GUI (offscreen) and end-to-end (Xvfb).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/build.sh" --test
cd "$here/build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
