# Zoom in the real window: Ctrl++ and Ctrl+= zoom in, Ctrl+- out, Ctrl+0 back to the actual
# size, Ctrl+wheel zooms around the pointer; the picture follows, a click at 50 % lands on the
# label under the pointer, the keys work while the caret is in a label, and the factor is there
# again at the next start.
TOOL="${ZKR_BIN_DIR:?}/zkrtool"
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
snapshots="$XDG_RUNTIME_DIR/ZKR"

start_zkr
wid=$zkr_wid
activate_window "$wid"

shot="$shots/zoom.png"
# root_at X Y: the picture shows the root's dot at window pixel (X, Y) (the dot, not its edge).
root_at() {
  import -window "$wid" "$shot" || return 1
  [ "$(convert "$shot" -crop "1x1+$1+$2" -format '%[fx:intensity<0.25]' info:)" = 1 ]
}
root_found() { import -window "$wid" "$shot" && [ -n "$(find_root "$shot")" ]; }
wait_until 20 root_found || fail "no root dot in the picture"
read -r rx ry < <(find_root "$shot")
# The default diagram at 100 %: the root at (20, 250) pixels of the canvas.
ox=$((rx - 20)); oy=$((ry - 250))
echo "root at $rx,$ry; canvas origin at $ox,$oy"

# 100 -> 110 -> 125 -> 150 -> 200 %, with both keys of Zoom In.
for keys in ctrl+plus ctrl+equal ctrl+plus ctrl+equal; do
  xdotool key --clearmodifiers "$keys"
done
wait_until 10 root_at $((ox + 40)) $((oy + 500)) || fail "at 200 % the root is not at twice its place"
cp "$shot" "$shots/zoom_200.png"

# Actual size, then 100 -> 90 -> 75 -> 67 -> 50 %.
xdotool key --clearmodifiers ctrl+0
wait_until 10 root_at "$rx" "$ry" || fail "Ctrl+0 did not give the actual size back"
for _ in 1 2 3 4; do xdotool key --clearmodifiers ctrl+minus; done

# At 50 %: the root menu from the root, Add Node, then type into the new third caption.
windows_of_zkr() { xdotool search --onlyvisible --pid "$zkr_pid" 2>/dev/null | wc -l; }
wait_until 10 root_at $((ox + 10)) $((oy + 125)) || fail "at 50 % the root is not at half its place"
cp "$shot" "$shots/zoom_50.png"
before=$(windows_of_zkr)
xdotool mousemove --window "$wid" $((ox + 10)) $((oy + 125))
xdotool mousemove --window "$wid" $((ox + 11)) $((oy + 125)) click 1
popup_open() { [ "$(windows_of_zkr)" -gt "$before" ]; }
wait_until 10 popup_open || fail "the root menu did not open at 50 %"
xdotool key --clearmodifiers a   # &Add Node
wait_until 10 test -f "$snapshots/2.tmp" || fail "Add Node recorded no undo snapshot"
xdotool mousemove --window "$wid" $((ox + 80)) $((oy + 208)) click 1
xdotool type --delay 60 "Head"
import -window "$wid" "$shots/zoom_50_typing.png"
# The zoom keys while the caret is in the label: they zoom, the text stays and typing goes on.
xdotool key --clearmodifiers ctrl+0
wait_until 10 root_at "$rx" "$ry" || fail "Ctrl+0 in a label did not zoom"
cx=$((ox + 160)); cy=$((oy + 416))
xdotool mousemove --window "$wid" $((cx + 20)) "$cy" click 1
xdotool key --clearmodifiers End
xdotool type --delay 60 "s"
xdotool mousemove --window "$wid" $((ox + 700)) $((oy + 700)) click 1   # leaves the editor
holds_heads() { "$TOOL" info "$1" 2>/dev/null | awk -F'\t' '$1 == "3" && $6 == "Heads"' | grep -q .; }
newest_holds_heads() {
  local f
  for f in "$snapshots"/*.tmp; do holds_heads "$f" && return 0; done
  return 1
}
wait_until 10 newest_holds_heads || fail "no undo snapshot holds the caption typed across the zoom"
import -window "$wid" "$shots/zoom_typed.png"

xdotool key --clearmodifiers ctrl+equal
wait_until 10 root_at $((ox + 22)) $((oy + 275)) || fail "Ctrl+= did not zoom in"

# Ctrl+wheel zooms around the pointer: 110 -> 125 %, and the point under the pointer stays,
# so the root, 110 x 55 pixels up and left of it, comes 125 x 62.5 pixels up and left.
xdotool mousemove --window "$wid" $((ox + 22 + 110)) $((oy + 275 + 55))
xdotool keydown ctrl click 4 keyup ctrl
wait_until 10 root_at $((ox + 7)) $((oy + 268)) || fail "Ctrl+wheel did not zoom around the pointer"
cp "$shot" "$shots/zoom_wheel.png"

# Remembered: 125 % at the next start.
close_window "$wid"
prompt=$(wait_for_window "Closing..." 10)
answer_window "$prompt" alt+n
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"

start_zkr
wid=$zkr_wid
activate_window "$wid"
wait_until 20 root_at $((ox + 25)) $((oy + 312)) || fail "the zoom was not remembered"

# Fit to Window: the factor the settings now hold shows the whole diagram in the viewport.
before=$(windows_of_zkr)
xdotool key --clearmodifiers alt+v
wait_until 10 popup_open || fail "the View menu did not open"
xdotool key --clearmodifiers w   # Fit to &Window
stored_percent() { grep -rhoa 'viewZoomPercent[^0-9]*[0-9]*' "$HOME" 2>/dev/null | grep -o '[0-9]*$' | tail -n1; }
fitted() { [ -n "$(stored_percent)" ] && [ "$(stored_percent)" != 125 ]; }
wait_until 10 fitted || fail "Fit to Window changed no factor"
fit=$(stored_percent)
echo "fitted at $fit %"
wait_until 10 root_at $((ox + (20 * fit + 50) / 100)) $((oy + (250 * fit + 50) / 100)) ||
  fail "at $fit % the root is not where the factor puts it"
cp "$shot" "$shots/zoom_fit.png"
close_window "$wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
echo "zoom: passed"
