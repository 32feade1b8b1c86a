# A second start hands over to the running copy: it ends by itself with status 0 and exactly one
# "Zelkora" window remains.
start_zkr
first=$zkr_pid
wid=$zkr_wid

timeout 30 "$ZKR" >"$E2E_SANDBOX/second.log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the second copy ended with status $status"
kill -0 "$first" 2>/dev/null || fail "the first copy is gone"
count=$(windows_titled Zelkora | wc -l)
[ "$count" -eq 1 ] || fail "expected one Zelkora window, found $count"

close_window "$wid"
wait_until 20 process_gone "$first" || fail "zkr did not close"
echo "single_copy: passed"
