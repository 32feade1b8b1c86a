# The splash closes at once on Alt+F4 or a key and by itself after its countdown when left
# alone; the Getting Started window follows it and closes with "Close", F1 opens the help; after
# unchecking the check box the Getting Started window stays away at the next start. The editor
# opens the file named on its command line behind the splash.
DRIVER="${ZKR_BIN_DIR:?}/zkr_windows_driver"
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
log="$E2E_SANDBOX/driver.log"

# start_driver [TICK_MS]: runs the windows driver, its splash ticking every TICK_MS (default one
# second). Slow ticks tell a splash the user closed from one that closed itself, however busy
# the machine is.
start_driver() {
  ZKR_SPLASH_TICK_MS=${1:-} "$DRIVER" >"$log" 2>&1 &
  pid=$!
  pids+=("$pid")
}
# The ticks the splash had counted when it closed, once it has.
closed_after() { sed -n 's/^splash closed after \([0-9]*\) of 5 ticks$/\1/p' "$log"; }
splash_closed() { [ -n "$(closed_after)" ]; }
end_driver() {
  close_window "$(wait_for_window Zelkora 10)"
  wait_until 20 process_gone "$pid" || fail "the driver did not end"
}

# Alt+F4, once: the driver says when the splash has dealt with the request.
start_driver 3000
splash=$(wait_for_window "About Zelkora" 20)
import -window "$splash" "$shots/splash.png"
activate_window "$splash"
xdotool key --clearmodifiers alt+F4
wait_until 10 grep -q "splash close request" "$log" || fail "Alt+F4 never reached the splash"
grep -q "splash close request: closed" "$log" || fail "Alt+F4 did not close the splash"
wait_until 10 splash_closed || fail "the splash did not report closing"
[ "$(closed_after)" -lt 5 ] || fail "Alt+F4 closed the splash only when its countdown ran out"
has_window_titled "About Zelkora" && fail "the splash is still shown after Alt+F4"

getstart=$(wait_for_window "Getting Started" 30)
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
end_driver

# A key, once, closes the splash too; and the next start shows no Getting Started window.
start_driver 3000
splash=$(wait_for_window "About Zelkora" 20)
activate_window "$splash"
xdotool key --clearmodifiers q
wait_until 10 splash_closed || fail "a key did not close the splash"
[ "$(closed_after)" -lt 5 ] || fail "a key closed the splash only when its countdown ran out"
wait_until 20 grep -q "getting started done" "$log" || fail "the start did not get past the splash"
has_window_titled "Getting Started" && fail "Getting Started opened although it was turned off"
end_driver

# Left alone, the splash closes itself when its five seconds have run out.
start_driver
wait_for_window "About Zelkora" 20 >/dev/null
started=$SECONDS
wait_until 30 splash_closed || fail "the untouched splash did not close itself"
elapsed=$((SECONDS - started))
[ "$(closed_after)" -eq 5 ] || fail "the untouched splash closed after $(closed_after) ticks"
[ "$elapsed" -ge 3 ] || fail "the untouched splash closed after ${elapsed}s, not after five seconds"
wait_until 10 no_window_titled "About Zelkora" || fail "the untouched splash is still shown"
end_driver

# The editor: the file named on the command line is open behind the splash, and a key that
# closes the splash leaves it in view.
document="$E2E_SANDBOX/Coin tossed three times.zkr"
cp "$ZKR_SOURCE_DIR/examples/Coin tossed three times.zkr" "$document"
"$ZKR" "$document" >>"$E2E_SANDBOX/zkr.log" 2>&1 &
zkr_pid=$!
pids+=("$zkr_pid")
splash=$(wait_for_window "About Zelkora" 30)
main_shows_document() { xdotool search --onlyvisible --name "^Zelkora.*Coin tossed three times" >/dev/null 2>&1; }
wait_until 10 main_shows_document || fail "the document is not open behind the splash"
has_window_titled "About Zelkora" || fail "the splash closed before the document was open"
has_window_titled "Getting Started" && fail "Getting Started came before the splash closed"
import -window root "$shots/splash_over_document.png"
activate_window "$splash"
xdotool key --clearmodifiers Escape
wait_until 3 no_window_titled "About Zelkora" || fail "Escape did not close the editor's splash"
main_shows_document || fail "the document is gone after the splash"
zkr_wid=$(wait_for_window 'Zelkora.*' 10)
close_window "$zkr_wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
echo "splash_and_getting_started: passed"
