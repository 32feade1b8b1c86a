#!/usr/bin/env bash
# Builds Zelkora and starts the editor; arguments go to the program (a file, -nodeids, ...).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/build.sh"
exec "$here/build/bin/zkr" "$@"
