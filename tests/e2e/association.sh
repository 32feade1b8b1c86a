# The association set for a program in a folder with spaces: the desktop knows the type and
# its default application, and launching the desktop entry with a .zkr file whose path holds
# spaces starts that program with exactly that path. Removal takes it all away again.
PROBE="${ZKR_BIN_DIR:?}/zkr_association_probe"
folder="$E2E_SANDBOX/my programs"
mkdir -p "$folder" "$E2E_SANDBOX/my trees"
cp "$ZKR_BIN_DIR/zkr" "$folder/zkr"
diagram="$E2E_SANDBOX/my trees/two coins.zkr"
"$ZKR_BIN_DIR/zkrtool" new "$diagram" >/dev/null || fail "zkrtool could not write the diagram"

"$PROBE" set "$folder" zkr || fail "the association was not set"
[ "$(xdg-mime query default application/x-zkr)" = "zelkora.desktop" ] || fail "zelkora.desktop is not the default application"
[ "$(xdg-mime query filetype "$diagram")" = "application/x-zkr" ] || fail "the file is not application/x-zkr"
entry="$XDG_DATA_HOME/applications/zelkora.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"

gio launch "$entry" "$diagram" >"$E2E_SANDBOX/launch.log" 2>&1 &
wid=$(wait_for_window "Zelkora.*" 30)
pid=$(xdotool getwindowpid "$wid")
pids+=("$pid")
mapfile -d '' args <"/proc/$pid/cmdline"
[ "${args[0]}" = "$folder/zkr" ] || fail "started '${args[0]}', not the registered program"
[ "${#args[@]}" -eq 2 ] && [ "${args[1]}" = "$diagram" ] || fail "the program got ${args[*]:1} instead of the one path"
settle_start
has_window_titled "Zelkora - \[$diagram\]" || fail "the window does not show the launched file in its title"
close_window "$wid"
wait_until 20 process_gone "$pid" || fail "zkr did not close"

"$PROBE" remove "$folder" zkr || fail "the association was not removed"
[ "$(xdg-mime query default application/x-zkr)" != "zelkora.desktop" ] || fail "zelkora.desktop is still the default"
[ ! -e "$entry" ] || fail "the desktop entry is still there"
echo "association: passed"
