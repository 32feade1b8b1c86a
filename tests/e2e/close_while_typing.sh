# Typing into a caption of a saved file: Ctrl+A, Ctrl+X and Ctrl+V select, cut and paste in the
# caption (no Save As, no exit); File > Exit at once then asks about the change, Yes saves the
# typed text into the file, and no error box shows on the way out.
TOOL="${ZKR_BIN_DIR:?}/zkrtool"
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
file="$E2E_SANDBOX/coin.zkr"
"$TOOL" new "$E2E_SANDBOX/new.zkr"
"$TOOL" edit "$E2E_SANDBOX/new.zkr" "$file" caption:1=Heads caption:2=Tails

start_zkr "$file"
wid=$zkr_wid
activate_window "$wid"
shot="$shots/typing_start.png"
root_found() { import -window "$wid" "$shot" && [ -n "$(find_root "$shot")" ]; }
wait_until 20 root_found || fail "no root dot in the picture"
read -r rx ry < <(find_root "$shot")
# The default layout at 96 dpi: the root at (20, 250) pixels, node 1's caption at (160, 125).
ox=$((rx - 20)); oy=$((ry - 250))

xdotool mousemove --window "$wid" $((ox + 175)) $((oy + 125)) click 1
xdotool key --clearmodifiers End
xdotool type --delay 60 " first"
import -window root "$shots/typing_typed.png"
xdotool key --clearmodifiers ctrl+a ctrl+x
# The cut leaves the caption editor empty: the typed text is gone from the picture.
import -window root "$shots/typing_cut.png"
xdotool key --clearmodifiers ctrl+v
has_window_titled 'Closing...' && fail "Ctrl+X closed the program instead of cutting"
has_window_titled 'Save Tree Diagram' && fail "Ctrl+A opened Save As instead of selecting"
windows_of_zkr() { xdotool search --onlyvisible --pid "$zkr_pid" 2>/dev/null | wc -l; }
before=$(windows_of_zkr)
xdotool key --clearmodifiers alt+f
menu_open() { [ "$(windows_of_zkr)" -gt "$before" ]; }
wait_until 10 menu_open || fail "Alt+F opened no File menu"
xdotool key --clearmodifiers x   # E&xit

error_box() { has_window_titled 'Error Encountered'; }
prompt=$(wait_for_window "Closing..." 10)
import -window root "$shots/typing_prompt.png"
error_box && fail "an error box came with the prompt"
answer_window "$prompt" alt+y
gone_or_error() { process_gone "$zkr_pid" || error_box; }
wait_until 20 gone_or_error || fail "zkr did not close"
if error_box; then
  import -window root "$shots/typing_error.png"
  fail "an error box showed while closing"
fi
wait "$zkr_pid" || fail "zkr ended with status $?"
"$TOOL" info "$file" | awk -F'\t' '$1 == "1" && $6 == "Heads first"' | grep -q . ||
  { "$TOOL" info "$file" >&2; fail "the file does not hold the typed caption"; }
echo "close_while_typing: passed"
