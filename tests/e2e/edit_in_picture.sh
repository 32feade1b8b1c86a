# Editing in the picture as a person does it: click the root dot, choose "Add Node", click the
# new branch's caption editor, type a caption and click the bare canvas; the picture shows the
# caption and the undo snapshot of the document holds it.
TOOL="${ZKR_BIN_DIR:?}/zkrtool"
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
snapshots="$XDG_RUNTIME_DIR/ZKR"

start_zkr
wid=$zkr_wid
activate_window "$wid"

shot="$shots/edit_start.png"
root_found() { import -window "$wid" "$shot" && [ -n "$(find_root "$shot")" ]; }
wait_until 20 root_found || fail "no root dot in the picture"
read -r rx ry < <(find_root "$shot")
# The default diagram at 96 dpi: the root at (20, 250) pixels of the canvas.
ox=$((rx - 20)); oy=$((ry - 250))
echo "root at $rx,$ry; canvas origin at $ox,$oy"

before=$(zkr_windows)
xdotool mousemove --window "$wid" "$rx" "$ry"
xdotool mousemove --window "$wid" $((rx + 1)) "$ry" click 1
wait_until 10 more_zkr_windows_than "$before" || fail "the root menu did not open"
xdotool key --clearmodifiers a   # &Add Node
wait_until 10 test -f "$snapshots/2.tmp" || fail "Add Node recorded no undo snapshot"
[ "$("$TOOL" info "$snapshots/2.tmp" | awk -F'\t' '$1 != "0" && $2 == "0" && $4 == "0"' | wc -l)" = 3 ] ||
  fail "the snapshot does not have three top-level branches"

# The new third branch: its caption editor is centred on (160, 416) of the canvas.
cx=$((ox + 160)); cy=$((oy + 416))
import -window "$wid" "$shots/edit_added.png"
xdotool mousemove --window "$wid" "$cx" "$cy" click 1
xdotool type --delay 60 "Heads"
xdotool mousemove --window "$wid" $((ox + 700)) $((oy + 700)) click 1   # leaves the editor
wait_until 10 test -f "$snapshots/3.tmp" || fail "leaving the caption editor recorded no undo snapshot"
"$TOOL" info "$snapshots/3.tmp" | awk -F'\t' '$1 == "3" && $6 == "Heads"' | grep -q . ||
  { "$TOOL" info "$snapshots/3.tmp" >&2; fail "the snapshot does not hold the caption of node 3"; }

# The picture: dark text now stands where the empty editor was.
import -window "$wid" "$shots/edit_typed.png"
dark_pixels() {
  convert "$1" -crop "60x14+$((cx - 30))+$((cy - 7))" txt:- | grep -c -E '#([0-3][0-9A-F]){3}' || true
}
[ "$(dark_pixels "$shots/edit_typed.png")" -gt "$(($(dark_pixels "$shots/edit_added.png") + 20))" ] ||
  fail "the caption does not show in the picture"

close_window "$wid"
prompt=$(wait_for_window "Closing..." 10)   # the document has changed: the save-changes prompt
answer_window "$prompt" alt+n   # "No": close without saving
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
echo "edit_in_picture: passed"
