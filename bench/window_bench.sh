#!/usr/bin/env bash
# Runs bench_window in a real window: a private Xvfb display with the openbox window manager,
# the xcb platform, and fresh HOME and XDG folders. Usage: bench/window_bench.sh BUILD [ARGS...]
# (ARGS go to the benchmark, e.g. --benchmark_filter=openFile).
set -euo pipefail
build=${1:?usage: window_bench.sh BUILD [ARGS...]}; shift
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/zkr-bench-XXXXXX")
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/home/.config" XDG_DATA_HOME="$sandbox/home/.local/share"
export XDG_CACHE_HOME="$sandbox/home/.cache" XDG_RUNTIME_DIR="$sandbox/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$sandbox"
}
trap cleanup EXIT
exec 3<> "$sandbox/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -auth /dev/null >"$sandbox/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  display=$(head -n1 "$sandbox/displayfd" 2>/dev/null || true)
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "${display:-}" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
openbox --sm-disable >"$sandbox/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$build/bin/bench_window" "$@"
