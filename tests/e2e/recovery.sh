# Unsaved work survives a kill -9 and a SIGTERM (a logout): the next start asks to recover it,
# Recover brings every edit back under the file's old name, unsaved, and a clean close leaves
# no recovery copy behind.
TOOL="${ZKR_BIN_DIR:?}/zkrtool"
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
file="$E2E_SANDBOX/coin.zkr"
store="$HOME/.local/state/zelkora/recovery"
"$TOOL" new "$E2E_SANDBOX/new.zkr"
"$TOOL" edit "$E2E_SANDBOX/new.zkr" "$file" caption:1=Heads caption:2=Tails

caption_of() { "$TOOL" info "$1" 2>/dev/null | awk -F'\t' -v n="$2" '$1 == n { print $6 }'; }
file_has() { [ "$(caption_of "$file" 1)" = "$1" ] && [ "$(caption_of "$file" 2)" = "$2" ]; }
copy_has() {
  local copy
  for copy in "$store"/*/diagram.zkr; do
    [ "$(caption_of "$copy" 1)" = "$1" ] && [ "$(caption_of "$copy" 2)" = "$2" ] && return 0
  done
  return 1
}
copies() { find "$store" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | wc -l; }

# origin_of_root WID: the window offset of the default layout, from the root dot's position.
origin_of_root() {
  local shot="$shots/recovery_root.png"
  root_found() { import -window "$1" "$shot" && [ -n "$(find_root "$shot")" ]; }
  wait_until 20 root_found "$1" || fail "no root dot in the picture"
  read -r rx ry < <(find_root "$shot")
  ox=$((rx - 20)); oy=$((ry - 250))
}
# type_at_caption WID NODE TEXT: clicks the caption of node 1 or 2 and types TEXT at its end.
type_at_caption() {
  local y=$(( $2 == 1 ? 125 : 375 ))
  xdotool mousemove --window "$1" $((ox + 175)) $((oy + y)) click 1
  xdotool key --clearmodifiers End
  xdotool type --delay 60 "$3"
}
# recover NAME: answers the question of the new start with Recover and checks what comes back.
recover() {
  local box
  box=$(wait_for_window 'Recover Diagram' 20)
  import -window root "$shots/recovery_$1_question.png"
  answer_window "$box" alt+r
  wait_until 10 no_window_titled 'Recover Diagram' || fail "the question did not close"
  wait_until 10 has_window_titled "Zelkora - \\[$file\\]\\*" || fail "the recovered diagram does not carry its old name"
}
# save_and_check WID CAPTION1 CAPTION2: Ctrl+S writes the recovered document to its old file.
save_and_check() {
  activate_window "$1"
  xdotool key --clearmodifiers ctrl+s
  wait_until 10 file_has "$2" "$3" ||
    { "$TOOL" info "$file" >&2; fail "the saved file does not hold every edit ($2 / $3)"; }
}

# 1. kill -9 after two edits, the second still being typed.
start_zkr "$file"
activate_window "$zkr_wid"
origin_of_root "$zkr_wid"
type_at_caption "$zkr_wid" 1 " first"
type_at_caption "$zkr_wid" 2 " second"
wait_until 10 copy_has "Heads first" "Tails second" || fail "no recovery copy of the typing"
kill -KILL "$zkr_pid"
wait "$zkr_pid" 2>/dev/null || true
file_has Heads Tails || fail "the file changed without a save"

start_zkr
recover kill
import -window root "$shots/recovery_kill_recovered.png"
save_and_check "$zkr_wid" "Heads first" "Tails second"

# 2. SIGTERM at once after typing: the edit under way ends and is stored before the program goes.
origin_of_root "$zkr_wid"
type_at_caption "$zkr_wid" 1 " third"
kill -TERM "$zkr_pid"
wait_until 10 process_gone "$zkr_pid" || fail "SIGTERM did not end the program"
status=0; wait "$zkr_pid" || status=$?
[ "$status" -eq 143 ] || fail "the program ended with status $status, not by its SIGTERM"

start_zkr
recover term
save_and_check "$zkr_wid" "Heads first third" "Tails second"

# 3. A clean close removes this copy's entry; no question at the next start.
close_window "$zkr_wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
[ "$(copies)" -eq 0 ] || { ls -lR "$store" >&2; fail "a clean close left a recovery copy"; }
start_zkr
question_shown() { has_window_titled 'Recover Diagram'; }
wait_until 3 question_shown && fail "a question came after a clean close"
echo "recovery: passed"
