# Counts out of N as a person turns them on: the medical example opened from the command line,
# View > Show Counts out of N (Alt+V, N) draws the expected number of cases below every node,
# and the choice is kept in the settings store. The screenshot is kept for a look.
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"

start_zkr "$ZKR_SOURCE_DIR/examples/Medical test.zkr"
wid=$zkr_wid
activate_window "$wid"
wait_until 20 settled plain.png || fail "the window does not settle"

open_menu alt+v
xdotool key --clearmodifiers n
wait_until 10 stored viewCounts 1 || fail "View > Show Counts out of N did not store viewCounts"
wait_until 10 differs_from "$E2E_SANDBOX/plain.png" || fail "the counts were not drawn"
wait_until 10 settled counts.png || fail "the window does not settle with the counts"
cp "$E2E_SANDBOX/counts.png" "$shots/counts.png" 2>/dev/null || true

close_window "$wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
