# Typing into a caption of a saved file and pressing Ctrl+X at once: the close asks about the
# change, Yes saves the typed text into the file, and no error box shows on the way out.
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
xdotool key --clearmodifiers ctrl+x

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
