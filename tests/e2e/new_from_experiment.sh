# New from Experiment as a person does it: File > New from Experiment (Alt+F, E), a bag of 4 red
# and 3 blue, three draws without replacement, OK. The tree is saved with Ctrl+S into the real
# save dialog and its outcomes are read back with zkrtool.
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
out="$HOME/Documents"
mkdir -p "$out"

start_zkr
wid=$zkr_wid
activate_window "$wid"
wait_until 20 settled before.png || fail "the window does not settle"

open_menu alt+f
xdotool key --clearmodifiers e
dialog=$(wait_for_window "New from Experiment" 10)
activate_window "$dialog"
# The experiment's kind has the focus: one down is the bag, which holds 4 red and 3 blue.
xdotool key --clearmodifiers Down
xdotool key --clearmodifiers alt+d
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "3"
# The preview follows the typed number; the picture is taken once the dialog stops changing.
wait_until 10 picture_settles "$E2E_SANDBOX/dialog.png" import -window "$dialog" || fail "the dialog does not settle"
import -window root "$shots/experiment_dialog.png"
answer_window "$dialog" Return
wait_until 10 no_window_titled "New from Experiment" || fail "the dialog did not close on Return"
wait_until 20 settled tree.png || fail "the window does not settle with the new tree"
import -window root "$shots/experiment_tree.png"

activate_window "$wid"
xdotool key --clearmodifiers ctrl+s
save=$(wait_for_window "Save Tree Diagram" 10)
activate_window "$save"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$out/bag.zkr"
answer_window "$save" Return
wait_until 20 test -s "$out/bag.zkr" || fail "the tree was not saved"

"$ZKR_BIN_DIR/zkrtool" outcomes "$out/bag.zkr" >"$E2E_SANDBOX/outcomes.txt" || fail "zkrtool cannot read the tree"
expect_row() { grep -qE "^$1 +$2 " "$E2E_SANDBOX/outcomes.txt" || fail "no outcome $1 with $2: $(cat "$E2E_SANDBOX/outcomes.txt")"; }
expect_row "Red, Red, Red" "4/35"
expect_row "Red, Blue, Blue" "4/35"
expect_row "Blue, Red, Red" "6/35"
expect_row "Blue, Blue, Blue" "1/35"
expect_row "Total" "1"
[ "$(grep -c '^Red\|^Blue' "$E2E_SANDBOX/outcomes.txt")" = 8 ] || fail "not 8 outcomes"
"$ZKR_BIN_DIR/zkrtool" info "$out/bag.zkr" | grep -qP '\tRed\t4\t7\t' || fail "the first branch is not 4/7"

close_window "$wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
