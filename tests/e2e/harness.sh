#!/usr/bin/env bash
# Runs one end-to-end test script in a display of its own: a fresh Xvfb, the openbox window
# manager and fresh HOME / XDG folders. Usage: harness.sh SCRIPT [ARGS...]
set -euo pipefail

script=$1; shift
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/zkr-e2e-XXXXXX")
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/home/.config" XDG_DATA_HOME="$sandbox/home/.local/share"
export XDG_CACHE_HOME="$sandbox/home/.cache" XDG_RUNTIME_DIR="$sandbox/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export E2E_SANDBOX="$sandbox"
# English texts whatever the machine's language; a script that wants another sets LANGUAGE.
unset LANGUAGE
export LC_ALL=C.UTF-8

pids=()
cleanup() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$sandbox"
  exit $status
}
trap cleanup EXIT

# Xvfb picks a free display itself and tells us which, so parallel tests never collide.
exec 3<> "$sandbox/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -auth /dev/null >"$sandbox/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  display=$(head -n1 "$sandbox/displayfd" 2>/dev/null || true)
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "${display:-}" ] || { echo "Xvfb did not start"; cat "$sandbox/xvfb.log"; exit 1; }
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb

openbox --sm-disable >"$sandbox/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
source "$script" "$@"
