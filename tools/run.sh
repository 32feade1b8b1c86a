#!/usr/bin/env bash
# Builds what the editor needs and starts it; arguments go to the program (a file, -nodeids, ...).
# JOBS sets the number of build jobs (default: the number of processors).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/build.sh" --program
exec "$here/build/bin/zkr" "$@"
