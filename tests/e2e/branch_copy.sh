# Copy Branch, Paste Branch and Repeat Children on Siblings from the keyboard in the real window,
# with the X clipboard between the editor and other programs.
TOOL="${ZKR_BIN_DIR:?}/zkrtool"
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
tree="$E2E_SANDBOX/medical.zkr"
cp "${ZKR_SOURCE_DIR:?}/examples/Medical test.zkr" "$tree"

start_zkr "$tree"
activate_window "$zkr_wid"
keys() { xdotool key --clearmodifiers --delay 120 "$@"; }
snapshot_count() { find "$XDG_RUNTIME_DIR/ZKR" -name '*.tmp' 2>/dev/null | wc -l; }
after_edit() {
  local before=$1
  wait_until 10 bash -c "[ \$(find '$XDG_RUNTIME_DIR/ZKR' -name '*.tmp' | wc -l) -gt $before ]" ||
    fail "no undo snapshot after $2"
}
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
clipboard_holds() { [ "$(clipboard)" = "$1" ]; }

# Tab on through the labels, copying the branch of each, until Disease's is on the clipboard.
copied=$(printf 'Disease\t0.01\n  Test positive\t0.9\n  Test negative\t0.1')
for _ in $(seq 1 24); do
  keys Tab ctrl+shift+c
  wait_until 2 clipboard_holds "$copied" && break
done
clipboard_holds "$copied" || fail "Copy Branch put '$(clipboard)' on the clipboard"

n=$(snapshot_count); keys ctrl+shift+v; after_edit "$n" "Paste Branch"

# A branch typed elsewhere, offered by another program.
printf 'Retest\t1/2\n\tPositive\t1/4\n\tNegative\t3/4\n' >"$E2E_SANDBOX/typed.txt"
xclip -selection clipboard -quiet -i "$E2E_SANDBOX/typed.txt" >/dev/null 2>&1 &
pids+=($!)
wait_until 10 clipboard_holds "$(cat "$E2E_SANDBOX/typed.txt")" || fail "xclip did not take the clipboard"
n=$(snapshot_count); keys ctrl+shift+v; after_edit "$n" "Paste Branch of typed text"
import -window "$zkr_wid" "$shots/branch_pasted.png"

# No disease has children of its own: the repeat is refused with a message.
keys ctrl+shift+r
box=$(wait_for_window 'Zelkora' 10)
import -window root "$shots/branch_repeat_refused.png"
answer_window "$box" Return
wait_until 10 no_window_titled 'Zelkora' || fail "the message did not close"

# Each paste is one undo step: Undo takes the typed branch back, and only it.
activate_window "$zkr_wid"
diseases() { "$TOOL" info "$tree" | awk -F'\t' '$6 == "Disease"' | wc -l; }
keys ctrl+z ctrl+s
wait_until 15 bash -c "[ \$('$TOOL' info '$tree' | awk -F'\t' '\$6 == \"Disease\"' | wc -l) = 2 ]" ||
  fail "the undone paste was not saved with the copied branch ($(diseases) Disease nodes)"
! "$TOOL" info "$tree" | grep -q Retest || fail "Undo left the typed branch"
keys ctrl+y ctrl+s
wait_until 15 bash -c "'$TOOL' info '$tree' | grep -q Retest" || fail "the redone paste was not saved"

# The saved tree read back: a node's caption, and a node's real children in table order.
caption_of() { "$TOOL" info "$tree" | awk -F'\t' -v i="$1" '$1 == i { print $6 }'; }
children_of() {
  local parent=$1
  "$TOOL" info "$tree" | awk -F'\t' -v p="$parent" '$1 != "0" && $4 == "0" && $2 == p { print $1 }'
}
names() { for i in "$@"; do caption_of "$i"; done | paste -sd, -; }
read -r -a top <<<"$(children_of 0 | paste -sd' ' -)"
[ "$(names "${top[@]}")" = "Disease,No disease" ] || fail "the top level changed: $(names "${top[@]}")"
read -r -a below <<<"$(children_of "${top[0]}" | paste -sd' ' -)"
[ "$(names "${below[@]}")" = "Test positive,Test negative,Disease,Retest" ] ||
  fail "Disease's branches are $(names "${below[@]}")"
[ "$(names $(children_of "${below[2]}"))" = "Test positive,Test negative" ] || fail "the copy lost its branches"
[ "$(names $(children_of "${below[3]}"))" = "Positive,Negative" ] || fail "the typed branch lost its branches"
"$TOOL" info "$tree" | awk -F'\t' '$6 == "Negative" { print $7 "/" $8 }' | grep -qx '3/4' ||
  fail "the typed fraction was not kept"
close_window "$zkr_wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
echo "branch copy: passed"
