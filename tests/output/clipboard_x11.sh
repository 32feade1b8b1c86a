# Sourced by tests/e2e/harness.sh inside a fresh Xvfb display.
"${ZKR_BIN_DIR:?}/output_clipboard_x11_test" || fail "the clipboard test failed"
echo "clipboard x11: passed"
