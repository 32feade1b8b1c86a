# With a dark desktop palette (qt6ct's "darker" scheme, as a user would pick it) the bars, the
# status line and the Getting Started window's controls follow the desktop with readable text,
# while the diagram area stays a white worksheet.
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF
export QT_QPA_PLATFORMTHEME=qt6ct
contrast() { python3 "$ZKR_SOURCE_DIR/tests/e2e/contrast.py" "$@"; }
readable() {  # readable PNG REGION WHAT
  local c
  c=$(contrast "$1" "$2") || fail "$3: no text found"
  echo "$3: contrast $c:1"
  awk -v c="$c" 'BEGIN { exit !(c >= 4.5) }' || fail "$3: contrast $c:1 is below 4.5:1"
}

"$ZKR" "$ZKR_BIN_DIR/examples/Coin tossed three times.zkr" >>"$E2E_SANDBOX/zkr.log" 2>&1 &
zkr_pid=$!
pids+=("$zkr_pid")
zkr_wid=$(wait_for_window 'Zelkora.*' 30)
splash_passes
start=$(wait_for_window 'Getting Started' 60)
import -window "$start" "$shots/dark_getting_started.png"
height=$(identify -format '%h' "$shots/dark_getting_started.png")
# The row of the check box and the Close button, below the page.
readable "$shots/dark_getting_started.png" "300x24+8+$((height - 30))" "Getting Started check box"
readable "$shots/dark_getting_started.png" "100x14+344+$((height - 18))" "Getting Started help link"
close_window "$start"
wait_until 10 no_window_titled 'Getting Started' || fail "Getting Started did not close"

# The pointer away from the bars, and the picture once nothing under it is highlighted any more.
xdotool mousemove 5 5
main_shot() { import -window "$zkr_wid" "$1"; }
wait_until 20 picture_settles "$shots/dark_main.png" main_shot || fail "the main window does not settle"
height=$(identify -format '%h' "$shots/dark_main.png")
readable "$shots/dark_main.png" 200x26+0+0 "menu bar"
readable "$shots/dark_main.png" 200x34+0+28 "toolbar"
readable "$shots/dark_main.png" "200x28+0+$((height - 28))" "status line"
# The diagram area: white paper with black lines, next to and inside the diagram.
paper=$(convert "$shots/dark_main.png" -format '%[pixel:p{900,500}]' info:)
[ "$paper" = "srgb(255,255,255)" ] || [ "$paper" = "white" ] || fail "the diagram area is $paper, not white"
readable "$shots/dark_main.png" 480x480+2+66 "diagram"
close_window "$zkr_wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
echo "dark palette: passed"
