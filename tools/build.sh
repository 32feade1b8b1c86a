#!/usr/bin/env bash
# Configures and builds Zelkora in build/ (after installing any missing Debian packages).
#   --test     also install what the tests need
#   --program  build only what the editor needs (zkr, zkrtool, their libraries, the help and
#              the translations), not the tests and benchmarks
# JOBS sets the number of build jobs (default: the number of processors).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
setup=()
targets=()
for arg in "$@"; do
  case "$arg" in
    --test) setup+=(--test) ;;
    --program) targets=(--target zkr zkrtool zkr_help zkr_lrelease) ;;
    *) echo "build.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done
bash "$here/tools/setup.sh" "${setup[@]}"
generator=()
[ -f "$here/build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S "$here" -B "$here/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$here/build" --parallel "${JOBS:-$(nproc)}" "${targets[@]}"
