# The editor starts, shows its main window titled "Zelkora" with something drawn, and closes.
start_zkr
wid=$zkr_wid
has_window_titled Zelkora || fail "no window titled exactly Zelkora"
shot="$E2E_SANDBOX/startup.png"
painted() { import -window "$wid" "$shot" && [ "$(colour_count "$shot")" -gt 1 ]; }
wait_until 20 painted || fail "the main window stays blank"

close_window "$wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
wait "$zkr_pid" || fail "zkr ended with status $?"
echo "startup: passed"
