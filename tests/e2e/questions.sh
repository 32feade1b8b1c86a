# The questions as a person reaches them on the medical example: View > Questions (Alt+V, Q)
# with the focus in event A, "Disease" typed, Given B ticked (Alt+G) and "Test positive" typed;
# the copied working ends in P(Disease | Test positive) = 2/13. Then Edit > Reverse Tree
# (Alt+E, V) puts the reversed tree in place as a new untitled, unsaved document, and the
# events clear. Screenshots of both are kept in ZKR_E2E_SHOTS when it is set.
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"

clipboard_holds() { xclip -o -selection clipboard 2>/dev/null | grep -qF "$1"; }
title_is() { [ "$(xdotool getwindowname "$wid" 2>/dev/null)" = "$1" ]; }

start_zkr "$ZKR_SOURCE_DIR/examples/Medical test.zkr"
wid=$zkr_wid
activate_window "$wid"
wait_until 20 settled plain.png || fail "the window does not settle"

open_menu alt+v
xdotool key --clearmodifiers q
wait_until 10 differs_from "$E2E_SANDBOX/plain.png" || fail "View > Questions did not show the panel"
xdotool type --delay 30 "Disease"
wait_until 10 settled typed.png || fail "the panel does not settle with the event"
xdotool key --clearmodifiers alt+g
wait_until 10 differs_from "$E2E_SANDBOX/typed.png" || fail "Alt+G did not open the condition"
xdotool type --delay 30 "Test positive"
xdotool key --clearmodifiers alt+c
wait_until 10 clipboard_holds "P(Disease | Test positive) = P(Disease and Test positive) / P(Test positive) = 9/1000 ÷ 117/2000 = 2/13" ||
  fail "the copied working has no P(Disease | Test positive) = 2/13: $(xclip -o -selection clipboard 2>&1 | tail -n 2)"
wait_until 10 settled conditional.png || fail "the window does not settle with the answer"
cp "$E2E_SANDBOX/conditional.png" "$shots/questions-conditional.png" 2>/dev/null || true

open_menu alt+e
xdotool key --clearmodifiers v
wait_until 10 title_is "Zelkora*" || fail "Reverse Tree did not give an untitled document: $(xdotool getwindowname "$wid")"
wait_until 10 settled reversed.png || fail "the window does not settle with the reversed tree"
cp "$E2E_SANDBOX/reversed.png" "$shots/questions-reversed.png" 2>/dev/null || true

# The reversed tree is unsaved: closing asks first; No discards it.
close_window "$wid"
prompt=$(wait_for_window 'Closing...' 10) || fail "closing the reversed tree did not ask to save it"
answer_window "$prompt" alt+n
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
