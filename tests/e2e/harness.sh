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
# start_display: a fresh Xvfb with openbox on it; fails when either does not come up.
start_display() {
  wm=
  : >"$sandbox/displayfd"
  exec 3<> "$sandbox/displayfd"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -auth /dev/null >"$sandbox/xvfb.log" 2>&1 &
  xvfb=$!
  exec 3>&-
  pids+=($xvfb)
  display=
  for _ in $(seq 1 100); do
    display=$(head -n1 "$sandbox/displayfd" 2>/dev/null || true)
    [ -n "$display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$display" ] || { echo "Xvfb did not start"; return 1; }
  export DISPLAY=":$display"
  openbox --sm-disable >"$sandbox/openbox.log" 2>&1 &
  wm=$!
  pids+=($wm)
  for _ in $(seq 1 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  echo "openbox did not start on $DISPLAY (Xvfb $(kill -0 "$xvfb" 2>/dev/null && echo running || echo gone))"
  return 1
}

# A display that fails to come up is reported with its logs and started once more, afresh.
for attempt in 1 2 3; do
  start_display && break
  echo "--- xvfb.log"; cat "$sandbox/xvfb.log"; echo "--- openbox.log"; cat "$sandbox/openbox.log" 2>/dev/null
  kill "${wm:-}" "$xvfb" 2>/dev/null || true
  wait "${wm:-}" "$xvfb" 2>/dev/null || true
  [ "$attempt" -lt 3 ] || exit 1
done
export QT_QPA_PLATFORM=xcb

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
source "$script" "$@"
