#!/usr/bin/env bash
# Builds Zelkora with its tests and runs every test: unit, GUI (offscreen) and end-to-end (Xvfb).
# JOBS sets the number of build jobs and of tests run at once (default: the number of processors).
# Usage: tools/test.sh [--repeat N] [CTEST ARGS...]; --repeat N runs every test up to N times,
# each until its first failure.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
ctest_args=()
while [ $# -gt 0 ]; do
  case $1 in
    --repeat)
      [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || { echo "tools/test.sh: --repeat takes a number of runs" >&2; exit 2; }
      ctest_args+=(--repeat "until-fail:$2"); shift 2 ;;
    *) ctest_args+=("$1"); shift ;;
  esac
done
bash "$here/tools/build.sh" --test
cd "$here/build"
# A test without a time limit of its own still fails after five minutes instead of hanging.
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 300 "${ctest_args[@]}"
