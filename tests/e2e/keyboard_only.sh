# A three-level tree built, named, given its probabilities, resized and saved with key events
# only: Tab into the picture, Alt+Del, Alt+Home, Alt+Ins, Shift+Tab to a branch's probability,
# Shift+F10 for the node menu, Alt+Right for the width, Ctrl+S and the file dialog.
TOOL="${ZKR_BIN_DIR:?}/zkrtool"
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
saved="$E2E_SANDBOX/rain.zkr"

start_zkr
activate_window "$zkr_wid"
keys() { xdotool key --clearmodifiers --delay 120 "$@"; }
text() { xdotool type --delay 60 "$1"; }
snapshot_count() { find "$XDG_RUNTIME_DIR/ZKR" -name '*.tmp' | wc -l; }
more_snapshots_than() { [ "$(snapshot_count)" -gt "$1" ]; }
# Waits for the undo snapshot a tree edit records, so the next key reaches the new picture.
after_edit() {
  local before=$1
  wait_until 10 more_snapshots_than "$before" ||
    fail "no undo snapshot after $2"
}

n=$(snapshot_count); keys Tab alt+Delete; after_edit "$n" "Alt+Del"
text "Rain"; keys shift+Tab; text "0.3"; keys Tab
n=$(snapshot_count); keys alt+Home; after_edit "$n" "Alt+Home"
text "Dry"; keys shift+Tab; text "0.7"
n=$(snapshot_count); keys alt+Insert; after_edit "$n" "Alt+Ins"
text "Late"; keys shift+Tab; text "1/4"
n=$(snapshot_count); keys alt+Insert; after_edit "$n" "Alt+Ins on a probability"
text "Wet"; keys shift+Tab; text "0.5"
n=$(snapshot_count); keys alt+Right; after_edit "$n" "Alt+Right"

# The node menu of the current node, from the keyboard.
before=$(zkr_windows)
keys shift+F10
wait_until 10 more_zkr_windows_than "$before" ||
  fail "Shift+F10 opened no node menu"
import -window root "$shots/keyboard_node_menu.png"
keys Escape
wait_until 10 zkr_windows_are "$before" || fail "Escape did not close the node menu"
import -window "$zkr_wid" "$shots/keyboard_tree.png"

keys ctrl+s
dialog=$(wait_for_window 'Save Tree Diagram' 15)
activate_window "$dialog"
text "$saved"
answer_window "$dialog" Return
wait_until 15 test -s "$saved" || fail "the diagram was not saved"

# index parent depth dummy kind caption value denominator ...: the real nodes as typed.
real=$("$TOOL" info "$saved" | awk -F'\t' '$1 != "0" && $4 == "0" { print $2 "|" $3 "|" $5 "|" $6 "|" $7 "|" $8 }')
echo "$real"
index_of() { "$TOOL" info "$saved" | awk -F'\t' -v c="$1" '$6 == c && $4 == "0" { print $1 }'; }
dry=$(index_of Dry); late=$(index_of Late)
[ -n "$dry" ] && [ -n "$late" ] || fail "Dry or Late missing"
expected="0|1|1|Rain|0.3|
0|1|1|Dry|0.7|
$dry|2|2|Late|1|4
$late|3|1|Wet|0.5|"
[ "$real" = "$expected" ] || fail "the saved tree is not the one typed"
"$TOOL" dump "$saved" | sed -n 2p | grep -q '^510|500|' || fail "Alt+Right did not widen the diagram by 10 pixels"
close_window "$zkr_wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
echo "keyboard only: passed"
