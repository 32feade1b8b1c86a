# Helpers for the end-to-end scripts; sourced by harness.sh.

ZKR="${ZKR_BIN_DIR:?}/zkr"

fail() { echo "FAIL: $*" >&2; exit 1; }

# wait_until TIMEOUT_SECONDS COMMAND...: polls COMMAND until it succeeds.
wait_until() {
  local timeout=$1; shift
  local deadline=$((SECONDS + timeout))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

# Window ids of visible top-level windows whose title is exactly $1.
windows_titled() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}

has_window_titled() { [ -n "$(windows_titled "$1")" ]; }

# wait_for_window TITLE [TIMEOUT]: prints the id of the first window with that title.
wait_for_window() {
  wait_until "${2:-20}" has_window_titled "$1" || fail "no window titled '$1'"
  windows_titled "$1" | head -n1
}

# Number of distinct colours in a PNG.
colour_count() { identify -format '%k' "$1"; }

# close_window ID: asks the window manager to close it, as Alt+F4 would.
close_window() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers alt+F4
}

process_gone() { ! kill -0 "$1" 2>/dev/null; }
