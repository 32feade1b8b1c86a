# Helpers for the end-to-end scripts; sourced by harness.sh.

ZKR="${ZKR_BIN_DIR:?}/zkr"

fail() {
  echo "FAIL: $*" >&2
  describe_windows >&2
  exit 1
}

# What the display showed when a step failed: the active window and every visible one.
describe_windows() {
  echo "active window: $(xdotool getactivewindow getwindowname 2>/dev/null || echo none)"
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    echo "visible window $id: $(xdotool getwindowname "$id" 2>/dev/null)"
  done
}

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

is_active_window() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# activate_window ID: makes ID the active window, so that the keys pressed next reach it. The
# window manager can pass over a request that comes while a window is still being mapped, or
# while another one closes, so the request is repeated until it holds.
activate_window() {
  local deadline=$((SECONDS + 20))
  until is_active_window "$1"; do
    [ $SECONDS -lt $deadline ] || fail "window $1 ($(xdotool getwindowname "$1" 2>/dev/null)) never became active"
    xdotool windowactivate "$1" >/dev/null 2>&1 || true
    wait_until 1 is_active_window "$1" || true
  done
}

window_shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The top-level windows the window manager manages (menus and tooltips are not among them).
managed_windows() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*' | sort; }
new_window_since() { [ -n "$(comm -13 <(echo "$1") <(managed_windows))" ]; }
# The window has answered a key: it is gone, it is no longer active, or a new window came up.
window_answered() { ! window_shown "$1" || ! is_active_window "$1" || new_window_since "$2"; }

# answer_window ID KEY...: presses KEYs into window ID (alt+F4 to close it, Return for its
# default button...) and returns once the window has answered. The keys are pressed again only
# while the same window is still shown and active and no other window came up, so that a
# repeat never lands in a question the first press brought up.
answer_window() {
  local id=$1; shift
  local deadline=$((SECONDS + 30)) before
  activate_window "$id"
  before=$(managed_windows)
  while :; do
    xdotool key --clearmodifiers "$@"
    wait_until 5 window_answered "$id" "$before" && return 0
    [ $SECONDS -lt $deadline ] || fail "window $id ($(xdotool getwindowname "$id" 2>/dev/null)) did not answer $*"
  done
}

# open_menu KEY...: presses the keys that open one of the editor's menus and returns once it
# shows.
open_menu() {
  local before
  before=$(zkr_windows)
  xdotool key --clearmodifiers "$@"
  wait_until 10 more_zkr_windows_than "$before" || fail "$* opened no menu"
}

# close_window ID: asks the window manager to close it, as Alt+F4 does.
close_window() { answer_window "$1" alt+F4; }

process_gone() { ! kill -0 "$1" 2>/dev/null; }

no_window_titled() { [ -z "$(windows_titled "$1")" ]; }

# Visible windows of the editor: a menu that opens adds one.
zkr_windows() { xdotool search --onlyvisible --pid "$zkr_pid" 2>/dev/null | wc -l; }
more_zkr_windows_than() { [ "$(zkr_windows)" -gt "$1" ]; }
zkr_windows_are() { [ "$(zkr_windows)" -eq "$1" ]; }

# The settings store of the program; stored NAME VALUE: it holds that value.
store="$XDG_CONFIG_HOME/zelkora/registry"
stored() { grep -qiF "\"$1\"=\"$2\"" "$store" 2>/dev/null; }

# start_zkr ARGS...: starts the editor, waits for its main window, lets the splash close itself
# and closes the Getting Started window when it comes. Sets zkr_pid and zkr_wid.
start_zkr() {
  "$ZKR" "$@" >>"$E2E_SANDBOX/zkr.log" 2>&1 &
  zkr_pid=$!
  pids+=("$zkr_pid")
  zkr_wid=$(wait_for_window 'Zelkora.*' 30)
  settle_start
}

# splash_passes [TITLE]: the splash comes (it follows the main window) and closes by itself.
splash_passes() {
  local title=${1:-About Zelkora}
  wait_for_window "$title" 30 >/dev/null
  wait_until 30 no_window_titled "$title" || fail "the splash did not close"
}

# settle_start: lets the splash close itself and closes the Getting Started window, which comes
# unless the settings turn it off, so that the main window takes input.
settle_start() {
  splash_passes
  stored showGetStart 0 && return 0
  local start
  start=$(wait_for_window 'Getting Started' 60) || exit 1
  close_window "$start"
  wait_until 10 no_window_titled 'Getting Started' || fail "Getting Started did not close"
}

# picture_settles FILE COMMAND...: COMMAND PNG takes a picture; true once it equals one of the
# two pictures before it (FILE, a .png, and FILE's .prev.png). Polled with wait_until it waits
# for a window to stop changing; a blinking caret only takes turns between two pictures, which a
# slow machine may catch in turn for ever.
picture_settles() {
  local file=$1; shift
  local next="${file%.png}.next.png" prev="${file%.png}.prev.png" kept
  "$@" "$next" || return 1
  for kept in "$file" "$prev"; do
    if [ -f "$kept" ] && [ "$(compare -metric AE "$kept" "$next" null: 2>&1)" = "0" ]; then
      mv "$next" "$file"
      rm -f "$prev"
      return 0
    fi
  done
  [ -f "$file" ] && mv "$file" "$prev"
  mv "$next" "$file"
  return 1
}

# The Export dialogs of the main window ($wid). type_export_name NAME: Ctrl+T and the name
# typed into the dialog's name box; sets dialog.
type_export_name() {
  activate_window "$wid"
  xdotool key --clearmodifiers ctrl+t
  dialog=$(wait_for_window "Export Tree Diagram" 10)
  activate_window "$dialog"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$1"
}
# export_as NAME: the name typed and Return.
export_as() {
  type_export_name "$1"
  answer_window "$dialog" Return
}
# accept_options [KEY...]: the keys pressed in the Export Options dialog, then Return (OK);
# with options_shot set, a screenshot of the dialog before Return.
accept_options() {
  options=$(wait_for_window "Export Options" 10)
  activate_window "$options"
  for key in "$@"; do xdotool key --clearmodifiers "$key"; done
  if [ -n "${options_shot:-}" ]; then
    wait_until 10 picture_settles "$options_shot" import -window root || fail "the Export Options dialog does not settle"
  fi
  answer_window "$options" Return
}
# Pictures of the editor's main window ($wid): whole FILE takes one; same_image A B: the two
# are equal pixel for pixel; differs_from FILE: the window looks different from FILE now;
# settled NAME: polled with wait_until, true once the window stops changing (kept in NAME
# under the sandbox).
whole() { import -window "$wid" "$1"; }
same_image() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }
differs_from() { whole "$E2E_SANDBOX/now.png" && ! same_image "$E2E_SANDBOX/now.png" "$1"; }
settled() { picture_settles "$E2E_SANDBOX/$1" whole; }

# The root dot of the edit view: a black pixel whose neighbours two pixels away in all four
# directions are black too. The thick strokes of a bold caption can look the same, so of all
# such pixels the leftmost is taken: the root stands left of every caption. Prints its window
# coordinates.
find_root() {
  convert "$1" txt:- | awk -F'[,: ]+' '
    /#000000/ { black[$1 "," $2] = 1 }
    END {
      found = 0
      for (p in black) {
        split(p, c, ",")
        x = c[1] + 0; y = c[2] + 0
        if (black[(x-2) "," y] && black[(x+2) "," y] && black[x "," (y-2)] && black[x "," (y+2)] &&
            (!found || x < bx || (x == bx && y < by))) {
          bx = x; by = y; found = 1
        }
      }
      if (found) print bx, by
    }'
}
