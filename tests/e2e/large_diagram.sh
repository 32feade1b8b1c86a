# A diagram of 32,767 nodes with the root (a full binary tree of 14 levels) opens in the real
# window, and Add Node from the node menu of a caption on the next-to-last level gives it its
# 32,767th node: the undo snapshot of the change holds it.
TOOL="${ZKR_BIN_DIR:?}/zkrtool"
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
snapshots="$XDG_RUNTIME_DIR/ZKR"
file="$E2E_SANDBOX/large.zkr"
"$ZKR_BIN_DIR/zkr_write_tree" binary 14 "$file" || fail "could not write the large diagram"
[ "$("$TOOL" info "$file" | wc -l)" = 32767 ] || fail "the diagram does not hold 32,766 nodes and the root"

start_zkr "$file"
wid=$zkr_wid
activate_window "$wid"
titled_large() { xdotool getwindowname "$wid" | grep -q 'large.zkr'; }
wait_until 60 titled_large || fail "the large diagram did not open"
wait_until 30 test -f "$snapshots/1.tmp" || fail "no first undo snapshot"

# The canvas origin: the top-left corner of the dotted frame, the first row of the picture with
# hundreds of black pixels.
find_frame() {
  convert "$1" txt:- | awk -F'[,: ]+' '
    /#000000/ { n[$2]++; if (!($2 in left) || $1 < left[$2]) left[$2] = $1 }
    END {
      top = -1
      for (y in n) if (n[y] > 200 && (top < 0 || y + 0 < top)) top = y + 0
      if (top >= 0) print left[top], top
    }'
}
shot="$shots/large_open.png"
frame_found() { import -window "$wid" "$shot" && [ -n "$(find_frame "$shot")" ]; }
wait_until 30 frame_found || fail "no diagram frame in the picture"
read -r ox oy < <(find_frame "$shot")

# The first node of level 13: 2 + 4 + ... + 2^12 + 1 = 8191. Every caption at its place is one
# of level 13, whose Add Node gives a third child on the last level: one node more.
read -r nx ny < <("$TOOL" info "$file" | awk -F'\t' '$1 == "8191" { printf "%d %d\n", $10 / 15 + 0.5, $11 / 15 + 0.5 }')
# The top row of the tree sits on the canvas's top edge: point at the lower half of its caption.
py=$((oy + ny + 4))
echo "canvas at $ox,$oy; node 8191 at $nx,$ny of the canvas"

# The menu button: a face of light grey (E0E0E0) right of the pointer, solid over the rows
# around the pointer (the dotted frames of probabilities show that grey only in dots).
find_button() {
  convert "$1" -crop "200x7+$px+$((py - 3))" txt:- | awk -F'[,: ]+' -v x0="$px" '
    /#E0E0E0/ { n[$1]++ }
    END {
      for (x in n) if (n[x] >= 7 && (best == "" || x + 0 < best)) best = x + 0
      if (best != "") print x0 + best + 4
    }'
}
button_shot="$shots/large_hover.png"
button_shown() { import -window "$wid" "$button_shot" && [ -n "$(find_button "$button_shot")" ]; }
# The left half of the caption: right of it lie the probabilities of the last level.
bx=
for dx in -12 -8 -16 -4; do
  px=$((ox + nx + dx))
  xdotool mousemove --window "$wid" $((px - 1)) "$py"
  xdotool mousemove --window "$wid" "$px" "$py"
  if wait_until 5 button_shown; then bx=$(find_button "$button_shot"); break; fi
done
[ -n "$bx" ] || fail "no menu button on the hovered caption"
echo "canvas at $ox,$oy; caption at $px,$py; button at $bx"

before=$(zkr_windows)
xdotool mousemove --window "$wid" "$bx" "$py" click 1
wait_until 20 more_zkr_windows_than "$before" || fail "the node menu did not open"
xdotool key --clearmodifiers a   # &Add Node
wait_until 60 test -f "$snapshots/2.tmp" || fail "Add Node recorded no undo snapshot"
count_in() { "$TOOL" info "$1" | wc -l; }
wait_until 20 test "$(count_in "$snapshots/2.tmp")" = 32768 ||
  fail "the snapshot does not hold 32,767 nodes: $(count_in "$snapshots/2.tmp") lines"
import -window "$wid" "$shots/large_added.png"

close_window "$wid"
prompt=$(wait_for_window "Closing..." 20)
answer_window "$prompt" alt+n   # "No": close without saving
wait_until 30 process_gone "$zkr_pid" || fail "zkr did not close"
echo "large_diagram: passed"
