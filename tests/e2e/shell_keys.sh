# Keyboard use of the main window as a person would: F6 hides the menu bar and F6 shows it
# again; Ctrl+S on a new document opens the save dialog.

# Start without the Getting Started window, so the keys reach the main window.
mkdir -p "$XDG_CONFIG_HOME/zelkora"
printf '[HKEY_CLASSES_ROOT\\ZKR.Document]\n"showGetStart"="0"\n' >"$XDG_CONFIG_HOME/zelkora/registry"

"$ZKR" >"$E2E_SANDBOX/zkr.log" 2>&1 &
zkr_pid=$!
pids+=("$zkr_pid")

wid=$(wait_for_window Zelkora 30)
# The splash closes itself after a few seconds; it takes the keys while it shows.
splash_passes

activate_window "$wid"

# The top rows of the window hold the menu bar; hiding it moves the toolbar up.
top_rows() { import -window "$wid" -crop 400x60+0+0 +repage "$1"; }
shot_differs() { top_rows "$E2E_SANDBOX/now.png" && ! same_image "$E2E_SANDBOX/now.png" "$1"; }
shot_matches() { top_rows "$E2E_SANDBOX/now.png" && same_image "$E2E_SANDBOX/now.png" "$1"; }

# The reference is taken once the rows stop changing: right after the start the window may
# still be laying itself out or updating its toolbar.
top_settled() { picture_settles "$1" top_rows; }
wait_until 20 top_settled "$E2E_SANDBOX/with_menu.png" || fail "the window does not settle"
xdotool key --clearmodifiers F6
wait_until 10 shot_differs "$E2E_SANDBOX/with_menu.png" || fail "F6 did not hide the menu bar"
xdotool key --clearmodifiers F6
wait_until 10 shot_matches "$E2E_SANDBOX/with_menu.png" || fail "the second F6 did not bring the menu bar back"

xdotool key --clearmodifiers ctrl+s
dialog=$(wait_for_window "Save Tree Diagram" 20)
answer_window "$dialog" Escape
wait_until 10 no_window_titled "Save Tree Diagram" || fail "the save dialog did not close"

close_window "$wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
wait "$zkr_pid" || fail "zkr ended with status $?"
echo "shell_keys: passed"
