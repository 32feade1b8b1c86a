#!/usr/bin/env bash
# Every zkrtool command that prints, run with its standard output on a full device (/dev/full):
# it must fail with exit 1 and say why, never report success with the results lost.
set -u
tool=$1
example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect_lost() {
    local code
    "$tool" "$@" >/dev/full 2>"$work/err"
    code=$?
    if [ "$code" -ne 1 ] || ! grep -qx "Cannot write the output: No space left on device" "$work/err"; then
        echo "FAIL: zkrtool $* > /dev/full exited $code with: $(cat "$work/err")"
        failures=$((failures + 1))
    fi
}

for command in check dump info outcomes; do
    expect_lost "$command" "$example"
done
expect_lost outcomes "$example" --csv
expect_lost check --sums "$example"
expect_lost --help
expect_lost --version

# A usage mistake keeps its own exit code; a command that prints nothing still succeeds.
"$tool" info >/dev/full 2>/dev/null
[ $? -eq 2 ] || { echo "FAIL: a usage mistake did not exit 2"; failures=$((failures + 1)); }
if ! "$tool" new "$work/new.zkr" >/dev/full 2>"$work/err" || [ ! -s "$work/new.zkr" ]; then
    echo "FAIL: zkrtool new with nothing to print: $(cat "$work/err")"
    failures=$((failures + 1))
fi
# The same output on a working pipe arrives whole.
"$tool" outcomes "$example" --csv | grep -q '^Total,1,1' || { echo "FAIL: csv on a pipe"; failures=$((failures + 1)); }
exit "$failures"
