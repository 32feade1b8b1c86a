# One copy per user. A second start hands over to the running copy and ends with status 0;
# a file named there opens in the running copy; two starts at the same moment give one copy.
docs="$E2E_SANDBOX/docs"
mkdir -p "$docs"
{ "$ZKR_BIN_DIR/zkrtool" new "$docs/coin.zkr" &&
  "$ZKR_BIN_DIR/zkrtool" edit "$docs/coin.zkr" "$docs/coin.zkr" caption:1=Heads; } || fail "could not make coin.zkr"

start_zkr
first=$zkr_pid
wid=$zkr_wid

timeout 30 "$ZKR" >"$E2E_SANDBOX/second.log" 2>&1 || fail "the second copy ended with status $?"
kill -0 "$first" 2>/dev/null || fail "the first copy is gone"
count=$(windows_titled Zelkora | wc -l)
[ "$count" -eq 1 ] || fail "expected one Zelkora window, found $count"

# A name that is no file is ignored; a relative name is made absolute and opens in the first copy.
(cd "$docs" && timeout 30 "$ZKR" missing.zkr) || fail "the start with a missing file ended with status $?"
(cd "$docs" && timeout 30 "$ZKR" coin.zkr) || fail "the start with coin.zkr ended with status $?"
wait_until 20 has_window_titled "Zelkora - \[$docs/coin\.zkr\]" || fail "coin.zkr was not opened by the running copy"
count=$(xdotool search --onlyvisible --name '^Zelkora' | wc -l)
[ "$count" -eq 1 ] || fail "expected one Zelkora window after the hand-over, found $count"

close_window "$(windows_titled "Zelkora - \[$docs/coin\.zkr\]" | head -n1)"
wait_until 20 process_gone "$first" || fail "zkr did not close"

# Two starts at the same moment, twenty times: one ends at once with status 0, one window stays.
# The survivor is killed, so each round also starts over a socket left by a copy that died.
one_gone() { process_gone "$1" || process_gone "$2"; }
for round in $(seq 1 20); do
  "$ZKR" >>"$E2E_SANDBOX/race.log" 2>&1 &
  a=$!
  "$ZKR" >>"$E2E_SANDBOX/race.log" 2>&1 &
  b=$!
  pids+=("$a" "$b")
  wait_until 30 one_gone "$a" "$b" || fail "round $round: two copies kept running"
  if process_gone "$a"; then ended=$a; survivor=$b; else ended=$b; survivor=$a; fi
  status=0
  wait "$ended" || status=$?
  [ "$status" -eq 0 ] || fail "round $round: the second copy ended with status $status"
  wait_for_window Zelkora 30 >/dev/null
  kill -0 "$survivor" 2>/dev/null || fail "round $round: no copy kept running"
  count=$(windows_titled Zelkora | wc -l)
  [ "$count" -eq 1 ] || fail "round $round: expected one Zelkora window, found $count"
  kill -KILL "$survivor"
  wait "$survivor" 2>/dev/null || true
  wait_until 20 no_window_titled Zelkora || fail "round $round: the window outlived its copy"
done
echo "single_copy: passed"
