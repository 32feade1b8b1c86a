# The open dialog first starts in the user's documents folder: a bare file name typed there
# opens the diagram of that folder.
TOOL="${ZKR_BIN_DIR:?}/zkrtool"
mkdir -p "$HOME/Documents"
"$TOOL" new "$HOME/Documents/coin.zkr"

start_zkr
wid=$zkr_wid
activate_window "$wid"
xdotool key --clearmodifiers ctrl+o
dialog=$(wait_for_window "Open Tree Diagram" 10)
activate_window "$dialog"
import -window root "${ZKR_E2E_SHOTS:-$E2E_SANDBOX}/open_dialog.png"
xdotool type --delay 40 "coin.zkr"
answer_window "$dialog" Return
wait_for_window "Zelkora - \\[$HOME/Documents/coin.zkr\\]" 10 >/dev/null
close_window "$wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
echo "dialog_folder: passed"
