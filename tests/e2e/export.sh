# Export as a person does it: the medical example, Ctrl+T, a name typed into the real save
# dialog. The files are then read by other programs: xmllint and pdftotext, pdflatex where it is
# installed. Then an export over the existing file (the dialog asks first) and a cancelled one.
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
out="$HOME/Documents"
mkdir -p "$out"

start_zkr "$ZKR_SOURCE_DIR/examples/Medical test.zkr"
wid=$zkr_wid
activate_window "$wid"

has_captions() {
  for caption in Disease "No disease" "Test positive" "Test negative"; do
    grep -qF "$caption" "$1" || return 1
  done
}

for name in medical.svg medical.pdf medical.tex medical.png; do
  export_as "$out/$name"
  accept_options
  wait_until 20 test -s "$out/$name" || fail "Export wrote no $name"
  wait_until 10 no_window_titled "Export Tree Diagram" || fail "the dialog stayed open after $name"
done
import -window root "$shots/export_done.png"

xmllint --noout "$out/medical.svg" || fail "the SVG is not well-formed XML"
has_captions "$out/medical.svg" || fail "the SVG lacks a caption"
grep -qF "<title>medical.svg</title>" "$out/medical.svg" || fail "the SVG's title is not its name"
pdftotext "$out/medical.pdf" "$E2E_SANDBOX/medical.txt"
has_captions "$E2E_SANDBOX/medical.txt" || fail "the PDF's text lacks a caption"
[ "$(identify -format '%m %w %h' "$out/medical.png")" = "PNG 500 500" ] || fail "the PNG is not 500 x 500"
if command -v pdflatex >/dev/null 2>&1; then
  (cd "$E2E_SANDBOX" && pdflatex -interaction=nonstopmode -halt-on-error "$out/medical.tex" >latex.log 2>&1) \
    || fail "pdflatex did not compile the TikZ export"
  pdftotext "$E2E_SANDBOX/medical.pdf" "$E2E_SANDBOX/medical-tex.txt"
  grep -qF "Disease" "$E2E_SANDBOX/medical-tex.txt" || fail "the compiled TikZ lacks a caption"
else
  echo "export: pdflatex is not installed, the TikZ file is not compiled (tools/setup.sh --test)"
fi

# Over the existing SVG: the dialog asks, Yes replaces it.
printf 'old' >"$out/medical.svg"
export_as "$out/medical.svg"
# The question has the dialog's title: it is the other window of that title.
question_id() { windows_titled "Export Tree Diagram" | grep -vx "$dialog" | head -n1; }
question_shown() { [ -n "$(question_id)" ]; }
wait_until 10 question_shown || fail "no question before replacing medical.svg"
question=$(question_id)
import -window root "$shots/export_overwrite.png"
answer_window "$question" y
accept_options
replaced() { [ "$(head -c 5 "$out/medical.svg")" = "<?xml" ]; }
wait_until 20 replaced || fail "the old SVG was not replaced after Yes"

# The choices: 2x and "Crop to the Drawing" for a PNG; the next export offers PNG first and
# the same choices. The medical tree fills most of its 500 x 500, so the crop is a little less
# than 1000 x 1000.
export_as "$out/crop.png"
options_shot="$shots/export_options.png" accept_options Down alt+c
wait_until 20 test -s "$out/crop.png" || fail "Export wrote no cropped PNG"
read -r width height < <(identify -format '%w %h\n' "$out/crop.png")
[ "$width" -gt 600 ] && [ "$width" -lt 1000 ] && [ "$height" -gt 600 ] && [ "$height" -lt 1000 ] \
  || fail "the cropped PNG at 2x is $width x $height"
export_as "again"
accept_options
wait_until 20 test -s "$out/again.png" || fail "the next export did not offer PNG first"
[ "$(identify -format '%w %h' "$out/again.png")" = "$width $height" ] || fail "the choices were not kept"

# Cancelled: nothing is written. The export after it shows that the program has dealt with
# the cancel, which it does in turn.
type_export_name "$out/never.svg"
answer_window "$dialog" Escape
wait_until 10 no_window_titled "Export Tree Diagram" || fail "Escape did not close the dialog"
export_as "$out/after.svg"
accept_options
wait_until 20 test -s "$out/after.svg" || fail "Export wrote no after.svg"
[ ! -e "$out/never.svg" ] || fail "a cancelled export wrote a file"

close_window "$wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
echo "export: passed"
