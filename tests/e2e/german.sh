# With LANGUAGE=de the program speaks German: the splash, the Getting Started window and the
# menus and dialogs, while the fixed shortcuts stay.
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
export LANGUAGE=de
"$ZKR" >>"$E2E_SANDBOX/zkr.log" 2>&1 &
zkr_pid=$!
pids+=("$zkr_pid")
zkr_wid=$(wait_for_window 'Zelkora' 30)
splash_passes 'Über Zelkora'
start=$(wait_for_window 'Erste Schritte' 60)
import -window "$start" "$shots/german_getting_started.png"
answer_window "$start" Return
wait_until 10 no_window_titled 'Erste Schritte' || fail "Schließen did not close Erste Schritte"

activate_window "$zkr_wid"
import -window root "$shots/german_before_menu.png"
# Alt+D opens "&Datei"; in English no menu has the access letter D.
before=$(zkr_windows)
xdotool key --clearmodifiers alt+d
opened() {
  more_zkr_windows_than "$before" || return 1
  import -window root "$shots/german_menu.png"
  [ "$(compare -metric AE "$shots/german_before_menu.png" "$shots/german_menu.png" null: 2>&1)" -gt 500 ]
}
wait_until 10 opened || fail "Alt+D opened no menu"
xdotool key --clearmodifiers Escape
wait_until 10 zkr_windows_are "$before" || fail "Escape did not close the menu"
# Ctrl+S saves under a fixed shortcut whatever the language: the Save dialog comes.
xdotool key --clearmodifiers ctrl+s
dialog=$(wait_for_window 'Baumdiagramm speichern' 15)
answer_window "$dialog" Escape
wait_until 10 no_window_titled 'Baumdiagramm speichern' || fail "the save dialog did not close"
close_window "$zkr_wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
echo "german: passed"
