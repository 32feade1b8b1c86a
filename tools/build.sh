#!/usr/bin/env bash
# Configures and builds Zelkora in build/ (after installing any missing Debian packages).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/setup.sh" "$@"
generator=()
[ -f "$here/build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S "$here" -B "$here/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$here/build" --parallel "$(nproc)"
