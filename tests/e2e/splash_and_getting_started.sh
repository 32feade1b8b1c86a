# The splash refuses Alt+F4 and closes by itself after five seconds, the Getting Started window
# follows and closes with "Close", F1 opens the help; after unchecking the check box the
# Getting Started window stays away at the next start.
DRIVER="${ZKR_BIN_DIR:?}/zkr_windows_driver"
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
log="$E2E_SANDBOX/driver.log"

"$DRIVER" >"$log" 2>&1 &
pid=$!
pids+=("$pid")

splash=$(wait_for_window "About Zelkora" 20)
started=$SECONDS
import -window "$splash" "$shots/splash.png"
# One Alt+F4, never repeated: the splash is to refuse it. The driver says when the request has
# been dealt with.
activate_window "$splash"
xdotool key --clearmodifiers alt+F4
wait_until 10 grep -q "splash close request" "$log" || fail "Alt+F4 never reached the splash"
grep -q "splash close request: stayed" "$log" && has_window_titled "About Zelkora" || fail "Alt+F4 closed the splash"

getstart=$(wait_for_window "Getting Started" 30)
elapsed=$((SECONDS - started))
[ "$elapsed" -ge 3 ] || fail "the splash closed after ${elapsed}s, not after five seconds"
grep -q "splash closed" "$log" || fail "the splash did not report closing"
import -window "$getstart" "$shots/getting_started.png"

# Uncheck "Display 'Getting Started' ..." (it has the focus) with Space, then Enter for the
# default button "Close".
activate_window "$getstart"
xdotool key --clearmodifiers space
answer_window "$getstart" Return
wait_until 10 no_window_titled 'Getting Started' || fail "Close did not close Getting Started"
wait_until 10 grep -q "menu unchecked" "$log" || fail "the menu item did not follow the check box"

main=$(wait_for_window Zelkora 10)
activate_window "$main"
xdotool key --clearmodifiers F1
help=$(wait_for_window "Getting started - Zelkora Help" 20)
import -window "$help" "$shots/help.png"
close_window "$help"
close_window "$main"
wait_until 20 process_gone "$pid" || fail "the driver did not end"

# The next start shows no Getting Started window.
"$DRIVER" >"$log" 2>&1 &
pid=$!
pids+=("$pid")
wait_until 20 grep -q "getting started done" "$log" || fail "the second start did not get past the splash"
has_window_titled "Getting Started" && fail "Getting Started opened although it was turned off"
main=$(wait_for_window Zelkora 10)
close_window "$main"
wait_until 20 process_gone "$pid" || fail "the driver did not end"
echo "splash_and_getting_started: passed"
