# The outcomes as a person reaches them: the medical example opened from the command line, F10
# draws each outcome's probability after its leaf, View > Outcome Table (Alt+V, U) shows the
# table beside the diagram; both choices are kept in the settings store.
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"

start_zkr "$ZKR_SOURCE_DIR/examples/Medical test.zkr"
wid=$zkr_wid
activate_window "$wid"
wait_until 20 settled plain.png || fail "the window does not settle"

xdotool key --clearmodifiers F10
wait_until 10 stored viewPathEnds 1 || fail "F10 did not store viewPathEnds"
wait_until 10 differs_from "$E2E_SANDBOX/plain.png" || fail "F10 did not draw the path ends"
wait_until 10 settled ends.png || fail "the window does not settle after F10"

before=$(zkr_windows)
xdotool key --clearmodifiers alt+v
wait_until 10 more_zkr_windows_than "$before" || fail "Alt+V opened no menu"
xdotool key --clearmodifiers u
wait_until 10 stored viewOutcomes 1 || fail "View > Outcome Table did not store viewOutcomes"
wait_until 10 differs_from "$E2E_SANDBOX/ends.png" || fail "the outcome table did not appear"
wait_until 10 settled table.png || fail "the window does not settle with the table"
cp "$E2E_SANDBOX/table.png" "$shots/outcomes.png"

close_window "$wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
