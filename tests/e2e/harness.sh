#!/usr/bin/env bash
# Runs one end-to-end test script in a display of its own: a fresh Xvfb, the openbox window
# manager and fresh HOME / XDG folders. Usage: harness.sh SCRIPT [ARGS...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
script=$1; shift
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/zkr-e2e-XXXXXX")
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/home/.config" XDG_DATA_HOME="$sandbox/home/.local/share"
export XDG_CACHE_HOME="$sandbox/home/.cache" XDG_RUNTIME_DIR="$sandbox/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export E2E_SANDBOX="$sandbox"
[ -z "${ZKR_E2E_SHOTS:-}" ] || mkdir -p "$ZKR_E2E_SHOTS"
# English texts whatever the machine's language; a script that wants another sets LANGUAGE.
unset LANGUAGE
export LC_ALL=C.UTF-8

pids=()
cleanup() {
  local status=$?
  for pid in "${pids[@]}" ${wm:-} ${xvfb:-}; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}" ${wm:-} ${xvfb:-}; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$sandbox"
  exit $status
}
trap cleanup EXIT

# shellcheck source=lib.sh
source "$here/lib.sh"

display_reported() { display=$(head -n1 "$sandbox/displayfd" 2>/dev/null) && [ -n "$display" ]; }
# The display answers, and the socket it is reached by is our Xvfb's: a number that a server
# which is just ending gave up can be reported again before the new server listens on it.
display_is_ours() {
  local listeners
  listeners=$(ss -xlp 2>/dev/null | grep -F "/tmp/.X11-unix/X$display ") &&
    ! grep -vqF "pid=$xvfb," <<<"$listeners" && xprop -root >/dev/null 2>&1
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
alive() { kill -0 "$1" 2>/dev/null; }
alive_or_done() { ! alive "$1" || "${@:2}"; }

# start_display: a fresh Xvfb, which picks a free display number itself and reports it (so that
# parallel tests never collide), with openbox on it. Says why and fails when either does not
# come up.
start_display() {
  wm=
  display=
  : >"$sandbox/displayfd"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -auth /dev/null \
    3>"$sandbox/displayfd" >"$sandbox/xvfb.log" 2>&1 &
  xvfb=$!
  wait_until 30 alive_or_done "$xvfb" display_reported
  display_reported || { echo "Xvfb reported no display ($(alive "$xvfb" && echo running || echo gone))"; return 1; }
  export DISPLAY=":$display"
  wait_until 30 alive_or_done "$xvfb" display_is_ours
  display_is_ours || { echo "display $DISPLAY is not served by our Xvfb ($(alive "$xvfb" && echo running || echo gone))"; return 1; }
  openbox --sm-disable --config-file "$here/openbox-rc.xml" >"$sandbox/openbox.log" 2>&1 &
  wm=$!
  wait_until 30 alive_or_done "$wm" wm_running
  wm_running && alive "$wm" ||
    { echo "openbox did not start on $DISPLAY (Xvfb $(alive "$xvfb" && echo running || echo gone))"; return 1; }
}

# stop_display: ends this attempt's servers and waits until they are gone, so that the display
# number is free again before the next attempt.
stop_display() {
  kill ${wm:+"$wm"} "$xvfb" 2>/dev/null || true
  wait ${wm:+"$wm"} "$xvfb" 2>/dev/null || true
  wm='' xvfb=''
}

showing_desktop() { xprop -root _NET_SHOWING_DESKTOP 2>/dev/null | sed -n 's/^.* = //p'; }
showing_desktop_is_not() { [ "$(showing_desktop)" != "$1" ]; }

# keys_ready: the first key sent to a new display makes the server switch keymaps, and openbox
# then drops its key grabs and takes them again; a key in between reaches the focused window
# instead. So the harness spends the first keys itself: Super+D (show the desktop) until
# openbox demonstrably answers it, and again until the desktop is back to normal.
keys_ready() {
  local deadline=$((SECONDS + 60)) answered='' before
  until [ -n "$answered" ] && [ "$(showing_desktop)" = 0 ]; do
    [ $SECONDS -lt $deadline ] || { echo "openbox does not answer its key bindings on $DISPLAY"; return 1; }
    before=$(showing_desktop)
    xdotool key --clearmodifiers super+d
    if wait_until 3 showing_desktop_is_not "$before"; then answered=1; fi
  done
}

# A display that does not come up is reported with its logs and given up; another is started
# once the failed servers have ended, until one takes openbox and its keys, within a deadline.
deadline=$((SECONDS + 120))
until start_display && keys_ready; do
  echo "--- xvfb.log"; cat "$sandbox/xvfb.log"; echo "--- openbox.log"; cat "$sandbox/openbox.log" 2>/dev/null || true
  stop_display
  [ $SECONDS -lt $deadline ] || { echo "no display came up within two minutes"; exit 1; }
  # A short pause before the next attempt, so that a crowded machine can finish what made this
  # one fail (a server that was ending, a socket not yet closed).
  sleep 1
done
export QT_QPA_PLATFORM=xcb

source "$script" "$@"
