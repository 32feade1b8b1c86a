# The edit view over AT-SPI, as a screen reader reads it: the tree-diagram pane holds the root
# dot as a named button and every label as a named text, and no label in it is unnamed.
shots="${ZKR_E2E_SHOTS:-$E2E_SANDBOX}"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_SANDBOX/bus" >/dev/null 2>&1 &
pids+=($!)
wait_until 10 test -s "$E2E_SANDBOX/bus" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_SANDBOX/bus")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_SANDBOX/atspi.log" 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_zkr "$ZKR_BIN_DIR/examples/Coin tossed three times.zkr"
dump="$shots/atspi_dump.txt"
/usr/bin/python3 "$ZKR_SOURCE_DIR/tests/e2e/atspi_dump.py" 30 >"$dump" || fail "no accessible tree"
# The pane and what lies in it, down to the next object at the pane's depth or above.
pane=$(awk -F'\t' '$3 == "\"Tree diagram\"" { depth = $1; inside = 1; print; next }
                   inside && $1 <= depth { inside = 0 }
                   inside { print }' "$dump")
[ -n "$pane" ] || { cat "$dump" >&2; fail "no tree-diagram pane"; }
echo "$pane" | head -n 12
grep -qF '"Start of the tree: add a branch"' <<<"$pane" || fail "the root dot is not named"
grep -qF 'push button	"Start of the tree: add a branch"' <<<"$pane" || fail "the root dot is no button"
grep -qF '"Caption of Heads, then Tails, then Heads"' <<<"$pane" || fail "no caption named by its path"
grep -q '"Probability of Tails after Heads: 0.5, path 0.25"' <<<"$pane" || fail "no probability named with its values"
# Read as the tree reads: the root dot, then from the top branch down, each probability before
# its caption, depth first.
order=$(awk -F'\t' '$2 == "text" || $2 == "entry" || $2 == "label" || $2 == "push button" { print $3 }' <<<"$pane" | head -n 5)
expected='"Start of the tree: add a branch"
"Probability of Heads: 0.5, path 0.5"
"Caption of Heads"
"Probability of Heads after Heads: 0.5, path 0.25"
"Caption of Heads, then Heads"'
[ "$order" = "$expected" ] || fail "the labels are read in another order: $order"
labels=$(awk -F'\t' '$2 == "text" || $2 == "entry" || $2 == "label" || $2 == "push button"' <<<"$pane" | wc -l)
unnamed=$(awk -F'\t' '($2 == "text" || $2 == "entry" || $2 == "label" || $2 == "push button") && $3 == "\"\""' <<<"$pane" | wc -l)
echo "labels in the pane: $labels, unnamed: $unnamed"
[ "$labels" -ge 29 ] || fail "only $labels labels in the pane"
[ "$unnamed" -eq 0 ] || fail "$unnamed unnamed labels"
close_window "$zkr_wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
echo "screen reader: passed"
