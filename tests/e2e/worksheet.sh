# A worksheet made with the keyboard only: the medical example, Tab into the picture and Ctrl+B,
# Shift+Tab to another label and Ctrl+B (one caption and one probability), then File > Export Worksheet and Key into a
# PNG. The two pictures differ only where the gaps are; the saved file keeps the two marks.
TOOL="${ZKR_BIN_DIR:?}/zkrtool"
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
out="$HOME/Documents"
mkdir -p "$out"
doc="$E2E_SANDBOX/medical.zkr"
cp "$ZKR_SOURCE_DIR/examples/Medical test.zkr" "$doc"

start_zkr "$doc"
wid=$zkr_wid
activate_window "$wid"
keys() { xdotool key --clearmodifiers --delay 120 "$@"; }
snapshot_count() { find "$XDG_RUNTIME_DIR/ZKR" -name '*.tmp' | wc -l; }
after_edit() {
  local before=$1
  wait_until 10 bash -c "[ \$(find '$XDG_RUNTIME_DIR/ZKR' -name '*.tmp' | wc -l) -gt $before ]" ||
    fail "no undo snapshot after $2"
}

n=$(snapshot_count); keys Tab ctrl+b; after_edit "$n" "the first Ctrl+B"
n=$(snapshot_count); keys shift+Tab ctrl+b; after_edit "$n" "the second Ctrl+B"
wait_until 10 settled marked.png || fail "the window does not settle with the marks"
cp "$E2E_SANDBOX/marked.png" "$shots/worksheet_marked.png"

keys alt+f k
dialog=$(wait_for_window "Export Worksheet and Key" 10)
activate_window "$dialog"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$out/sheet.png"
answer_window "$dialog" Return
wait_until 20 test -s "$out/sheet-key.png" || fail "Export Worksheet and Key wrote no key"
test -s "$out/sheet.png" || fail "Export Worksheet and Key wrote no worksheet"
cp "$out/sheet.png" "$shots/worksheet_sheet.png"
cp "$out/sheet-key.png" "$shots/worksheet_key.png"

# The key is the example's own picture; the worksheet differs from it in some pixels only.
"$TOOL" render "$ZKR_SOURCE_DIR/examples/Medical test.zkr" "$E2E_SANDBOX/plain.png"
[ "$(compare -metric AE "$out/sheet-key.png" "$E2E_SANDBOX/plain.png" null: 2>&1)" = "0" ] ||
  fail "the key is not the picture of the whole tree"
differ=$(compare -metric AE "$out/sheet.png" "$out/sheet-key.png" null: 2>&1 || true)
[ "$differ" -gt 20 ] && [ "$differ" -lt 3000 ] || fail "the worksheet differs from the key in $differ pixels"

# Export with the Worksheet picked under Version in Export Options draws the worksheet; the next
# export offers it again, as File > Version now holds it.
# export_png NAME [KEY...]: Ctrl+T, NAME, then KEYs in Export Options and Return (OK).
export_png() {
  export_as "$1"
  shift
  accept_options "$@"
}
export_png "$out/options.png" alt+v Down
wait_until 20 test -s "$out/options.png" || fail "Export with the Worksheet version wrote nothing"
[ "$(compare -metric AE "$out/options.png" "$out/sheet.png" null: 2>&1)" = "0" ] ||
  fail "Export Options' Worksheet is not the worksheet"
export_png "$out/again.png"
wait_until 20 test -s "$out/again.png" || fail "the second export wrote nothing"
[ "$(compare -metric AE "$out/again.png" "$out/sheet.png" null: 2>&1)" = "0" ] ||
  fail "File > Version did not follow the Export Options' Version"

activate_window "$wid"
keys ctrl+s
# Field 5 of a node line holds its marks: one caption (1), one probability (2), nothing else.
marked() { [ "$("$TOOL" dump "$doc" | awk -F'|' 'NR > 4 && $5 != "0" { print $5 }' | sort | tr '\n' ' ')" = "1 2 " ]; }
wait_until 15 marked || { "$TOOL" dump "$doc"; fail "the saved file lacks the two marks"; }
close_window "$wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
echo "worksheet: passed"
