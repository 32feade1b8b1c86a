# The main window's X11 class is the one the desktop entry's StartupWMClass names, so docks
# and task bars match the running window to the installed entry.
start_zkr
class=$(xprop -id "$zkr_wid" WM_CLASS | sed -nE 's/^WM_CLASS\(STRING\) = "[^"]*", "([^"]*)"$/\1/p')
expected=$(sed -n 's/^StartupWMClass=//p' "$ZKR_SOURCE_DIR/packaging/zelkora.desktop")
[ -n "$expected" ] || fail "the desktop entry has no StartupWMClass"
[ "$class" = "$expected" ] || fail "window class '$class', desktop entry '$expected'"
close_window "$zkr_wid"
wait_until 20 process_gone "$zkr_pid" || fail "zkr did not close"
echo "window class: passed"
