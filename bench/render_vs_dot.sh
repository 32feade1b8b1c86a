#!/bin/sh
# zkrtool render beside Graphviz on the same diagram: a full binary tree of 2,046 nodes
# (Heads above Tails on every branch, 1/2 on each), written once as .zkr by zkrtool itself
# and once as .dot, then both turned into PNG under hyperfine. The diagram is 1180 x 1180
# pixels, the canvas's largest, so that the labels have room.
#   bench/render_vs_dot.sh [BUILD_DIR] [DEPTH]
# The ratio depends on the machine and its load: most of zkrtool's time is starting a process
# with Qt's libraries and fonts, which varies more with the load than dot's computation does.
set -eu
build=${1:-build}
depth=${2:-10}
zkrtool="$build/bin/zkrtool"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tree through the program's own operations: every node of a level gets two branches.
# The levels above the one being filled are complete, so their indices are known: the k-th
# node of level d is 2^d - 1 + k.
set --
d=1
while [ "$d" -lt "$depth" ]; do
    first=$(( (1 << d) - 1 ))
    k=0
    while [ "$k" -lt $(( 1 << d )) ]; do
        set -- "$@" "add:$((first + k))" "add:$((first + k))"
        k=$((k + 1))
    done
    d=$((d + 1))
done
n=$(( (1 << (depth + 1)) - 2 ))
i=1
while [ "$i" -le "$n" ]; do
    if [ $((i % 2)) -eq 1 ]; then side=Heads; else side=Tails; fi
    set -- "$@" "caption:$i=$side" "prob:$i=1/2"
    i=$((i + 1))
done
"$zkrtool" new "$work/default.zkr"
"$zkrtool" edit "$work/default.zkr" "$work/small.zkr" "$@"
# The size is the file's second record line, "width|height|mirrored" in pixels; every byte of
# a record line is stored as three octal digits.
size=$(printf '%s' "1180|1180|0" | od -An -v -to1 | tr -d ' \n')
sed "2s/.*/$size\r/" "$work/small.zkr" > "$work/tree.zkr"

# The same tree for dot, growing left to right as the diagram does.
{
    echo 'digraph tree {'
    echo '  rankdir=LR; node [shape=plaintext fontname="Verdana" fontsize=8];'
    echo '  n0 [label="" shape=point];'
    i=1
    while [ "$i" -le "$n" ]; do
        if [ $((i % 2)) -eq 1 ]; then side=Heads; else side=Tails; fi
        echo "  n$i [label=\"$side\"]; n$(( (i - 1) / 2 )) -> n$i [arrowhead=none label=\"1/2\"];"
        i=$((i + 1))
    done
    echo '}'
} > "$work/tree.dot"

echo "nodes: $("$zkrtool" info "$work/tree.zkr" | awk '$4 == 0 && NR > 1' | wc -l) real"
echo "processors: $(nproc), load: $(cut -d' ' -f1-3 /proc/loadavg)"
[ -n "${KEEP:-}" ] && cp "$work/tree.zkr" "$work/tree.dot" "$KEEP"/
hyperfine --warmup 3 --runs "${RUNS:-20}" \
    "$zkrtool render $work/tree.zkr $work/tree.png" \
    "dot -Tpng -o $work/dot.png $work/tree.dot"
[ -n "${KEEP:-}" ] && cp "$work/tree.png" "$work/dot.png" "$KEEP"/
true
