#!/usr/bin/env bash
# Builds Zelkora with its tests and runs every test: unit, GUI (offscreen) and end-to-end (Xvfb).
# JOBS sets the number of build jobs and of tests run at once (default: the number of processors).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/build.sh" --test
cd "$here/build"
# A test without a time limit of its own still fails after five minutes instead of hanging.
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 300 "$@"
