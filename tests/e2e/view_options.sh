# View options as a person uses them: F7 hides the toolbar, and after closing and starting
# again the toolbar is still hidden; F9 then draws the guidelines. With the menu bar hidden by
# F6 the other keys still work, and F6 brings the menu bar back.
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"

# The top rows of the window hold the menu bar and the toolbar; a band below them shows the
# diagram's upper part, where the guidelines cross.
top_rows() { import -window "$wid" -crop 640x70+0+0 +repage "$1"; }
diagram() { import -window "$wid" -crop 480x300+0+90 +repage "$1"; }
top_differs() { top_rows "$E2E_SANDBOX/now.png" && ! same_image "$E2E_SANDBOX/now.png" "$1"; }
top_matches() { top_rows "$E2E_SANDBOX/now.png" && same_image "$E2E_SANDBOX/now.png" "$1"; }
diagram_differs() { diagram "$E2E_SANDBOX/now.png" && ! same_image "$E2E_SANDBOX/now.png" "$1"; }

focus_main() {
  activate_window "$wid"
}

close_main() {
  close_window "$wid"
  wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
  wait "$zkr_pid" || fail "zkr ended with status $?"
}

start_zkr
wid=$zkr_wid
focus_main
wait_until 20 top_rows "$E2E_SANDBOX/with_toolbar.png" || fail "cannot capture the window"
xdotool key --clearmodifiers F7
wait_until 10 top_differs "$E2E_SANDBOX/with_toolbar.png" || fail "F7 did not hide the toolbar"
wait_until 10 stored hideToolBar 1 || fail "hideToolBar was not stored as 1"
# top_settled NAME: a picture of the top rows once they stop changing.
top_settled() { picture_settles "$E2E_SANDBOX/$1" top_rows; }
# The picture the next start must match.
wait_until 10 top_settled without_toolbar.png || fail "the window does not settle after F7"
cp "$E2E_SANDBOX/without_toolbar.png" "$shots/toolbar_hidden.png"
close_main

start_zkr
wid=$zkr_wid
focus_main
wait_until 20 top_matches "$E2E_SANDBOX/without_toolbar.png" \
  || fail "the toolbar came back at the second start"
top_differs "$E2E_SANDBOX/with_toolbar.png" || fail "the second start shows the toolbar"

wait_until 20 diagram "$E2E_SANDBOX/no_guidelines.png" || fail "cannot capture the diagram"
xdotool key --clearmodifiers F9
wait_until 10 diagram_differs "$E2E_SANDBOX/no_guidelines.png" || fail "F9 did not draw the guidelines"
wait_until 10 stored viewGuidelines 1 || fail "viewGuidelines was not stored as 1"
import -window "$wid" "$shots/guidelines.png"

wait_until 10 top_settled with_guidelines.png || fail "the window does not settle after F9"
xdotool key --clearmodifiers F6
wait_until 10 stored hideMenuBar 1 || fail "F6 did not hide the menu bar"
wait_until 10 top_differs "$E2E_SANDBOX/with_guidelines.png" || fail "the menu bar is still shown"
xdotool key --clearmodifiers F8
wait_until 10 stored hideStatusBar 1 || fail "F8 did nothing while the menu bar was hidden"
xdotool key --clearmodifiers F6
wait_until 10 stored hideMenuBar 0 || fail "F6 did not bring the menu bar back"
wait_until 10 top_matches "$E2E_SANDBOX/with_guidelines.png" || fail "the menu bar is not back in its place"
close_main
echo "view_options: passed"
