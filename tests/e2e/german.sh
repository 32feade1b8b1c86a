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

# Datei > Neu aus Experiment through the German access letters; each of its pages in German.
activate_window "$zkr_wid"
xdotool key --clearmodifiers alt+d
wait_until 10 opened || fail "Alt+D opened no menu"
xdotool key --clearmodifiers e
experiment=$(wait_for_window 'Neu aus Experiment' 15)
activate_window "$experiment"
import -window "$experiment" "$shots/german_experiment_trials.png"
# Alt+E reaches the experiment's kind; Down shows the next page.
for page in bag stages shape; do
  import -window "$experiment" "$shots/german_experiment_before.png"
  xdotool key --clearmodifiers alt+e Down
  page_changed() {
    import -window "$experiment" "$shots/german_experiment_$page.png"
    [ "$(compare -metric AE "$shots/german_experiment_before.png" "$shots/german_experiment_$page.png" null: 2>&1)" -gt 500 ]
  }
  wait_until 10 page_changed || fail "Alt+E, Down did not show the $page page"
done
xdotool key --clearmodifiers Escape
wait_until 10 no_window_titled 'Neu aus Experiment' || fail "Neu aus Experiment did not close"

# Ansicht > Fragen opens the Questions panel beside the diagram.
activate_window "$zkr_wid"
import -window root "$shots/german_before_questions.png"
xdotool key --clearmodifiers alt+a f
questions_shown() {
  import -window root "$shots/german_questions.png"
  [ "$(compare -metric AE "$shots/german_before_questions.png" "$shots/german_questions.png" null: 2>&1)" -gt 5000 ]
}
wait_until 10 questions_shown || fail "Alt+A, F did not open the Questions panel"
close_window "$zkr_wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
echo "german: passed"
