#!/usr/bin/env bash
# Rebuilds the example diagrams with zkrtool, so they are written by the program's own writer,
# and checks that each one reads back. Usage: make_examples.sh ZKRTOOL [FOLDER]
#
# Every tree starts from the default diagram (two top-level branches) and ends at the smallest
# size at which no label hides another ("fit"). The trees are complete,
# so once the structure is built the nodes stand in level order: the top level first, then the
# children of node 1, of node 2, and so on.
set -euo pipefail

tool=${1:?usage: make_examples.sh ZKRTOOL [FOLDER]}
folder=${2:-$(dirname "$0")}

make() {
  local name=$1; shift
  local file="$folder/$name.zkr"
  "$tool" new "$file"
  "$tool" edit "$file" "$file" "$@" fit
  "$tool" check "$file"
}

# Three tosses of a fair coin: 8 outcomes of probability 1/8 each.
coin=(add:1 add:1 add:2 add:2 add:3 add:3 add:4 add:4 add:5 add:5 add:6 add:6)
for n in 1 3 5 7 9 11 13; do coin+=("caption:$n=Heads" "prob:$n=0.5"); done
for n in 2 4 6 8 10 12 14; do coin+=("caption:$n=Tails" "prob:$n=0.5"); done
make "Coin tossed three times" "${coin[@]}"

# A bag of 5 red and 3 blue counters; two are taken out without putting the first back.
make "Two draws without replacement" add:1 add:1 add:2 add:2 \
  caption:1=Red prob:1=5/8 caption:2=Blue prob:2=3/8 \
  caption:3=Red prob:3=4/7 caption:4=Blue prob:4=3/7 \
  caption:5=Red prob:5=5/7 caption:6=Blue prob:6=2/7

# One person in a hundred has the disease; the test finds 90% of them (sensitivity) and
# clears 95% of the healthy (specificity).
make "Medical test" add:1 add:1 add:2 add:2 \
  "caption:1=Disease" prob:1=0.01 "caption:2=No disease" prob:2=0.99 \
  "caption:3=Test positive" prob:3=0.9 "caption:4=Test negative" prob:4=0.1 \
  "caption:5=Test positive" prob:5=0.05 "caption:6=Test negative" prob:6=0.95

# Rain on three days in ten; the bus is late on 4 rainy days in 10 and on 1 dry day in 10.
make "Rain and a late bus" add:1 add:1 add:2 add:2 \
  caption:1=Rain prob:1=0.3 "caption:2=No rain" prob:2=0.7 \
  "caption:3=Bus late" prob:3=0.4 "caption:4=Bus on time" prob:4=0.6 \
  "caption:5=Bus late" prob:5=0.1 "caption:6=Bus on time" prob:6=0.9

# A spinner with half red, a third blue and a sixth green, spun twice: three branches a node.
spinner=(add:0 add:1 add:1 add:1 add:2 add:2 add:2 add:3 add:3 add:3)
colour=(Red Blue Green)
chance=(1/2 1/3 1/6)
for i in 0 1 2; do spinner+=("caption:$((i + 1))=${colour[i]}" "prob:$((i + 1))=${chance[i]}"); done
for n in $(seq 4 12); do
  i=$(((n - 4) % 3))
  spinner+=("caption:$n=${colour[i]}" "prob:$n=${chance[i]}")
done
make "Spinner spun twice" "${spinner[@]}"
