#!/bin/sh
# Instructions of one parse of the command line of ten commands, by the
# generated parser and by the dispatch written by hand, and their ratio:
# callgrind counts two runs of parse_repeat, and the difference between
# 2,000 and 1,000 parses leaves out the start and end of the program.
# usage: instructions.sh PARSE_REPEAT
set -e
program=${1:?usage: instructions.sh PARSE_REPEAT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count() {
  valgrind --tool=callgrind --callgrind-out-file="$work/out" "$program" "$1" "$2" 2>&1 |
    sed -n 's/.*Collected : *//p'
}
for side in generated loop; do
  low=$(count $side 1000)
  high=$(count $side 2000)
  [ -n "$low" ] && [ -n "$high" ] || { echo "instructions.sh: callgrind gave no count" >&2; exit 1; }
  eval "$side=$(( (high - low) / 1000 ))"
done
echo "instructions per parse: generated $generated, loop $loop"
awk -v g="$generated" -v l="$loop" 'BEGIN { printf "generated/loop %.2f\n", g / l }'
