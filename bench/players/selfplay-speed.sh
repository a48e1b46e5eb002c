#!/usr/bin/env bash
# Hands per second of whole games through the engine (vesrin-selfplay, the decision lists
# at every seat), on one core, as the median of RUNS runs (default 5) of GAMES games
# (default 5000) each, by the clock (as vesrin-selfplay prints it) and per second of the
# process's own CPU time (steadier while other work shares the machine):
#   - "logging off": no log file and no digest (--digest off), the engine and players alone;
#   - "digest on": the default, which builds every log line to hash it.
# With --callgrind it also counts the instructions per hand of both modes under
# valgrind's callgrind (200 games): a figure that a loaded machine does not disturb.
#   bench/players/selfplay-speed.sh [--callgrind] [RUNS] [GAMES]
# VESRIN_BENCH_BUILD names another build folder (e.g. a copy kept from before a change);
# a build without --digest is measured in its default mode only.
set -euo pipefail
cd "$(dirname "$0")/../.."
callgrind=0
if [ "${1:-}" = "--callgrind" ]; then callgrind=1; shift; fi
runs=${1:-5}
games=${2:-5000}
build=$(realpath "${VESRIN_BENCH_BUILD:-build}")
selfplay="$build/bin/vesrin-selfplay"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{v[NR]=$1} END {if (NR==0) print "-"; else if (NR%2) print v[(NR+1)/2]; else printf "%.0f\n", (v[NR/2]+v[NR/2+1])/2}'; }
# One core keeps the figure comparable between runs; without taskset the run is unpinned.
pin() { if command -v taskset >/dev/null; then taskset -c 0 "$@"; else "$@"; fi; }

modes=("digest on|")
if "$selfplay" --games 0 --digest off >/dev/null 2>&1; then modes=("logging off|--digest off" "${modes[@]}"); fi

for mode in "${modes[@]}"; do
  name=${mode%%|*} flags=${mode#*|}
  wall=() cpu=()
  for i in $(seq "$runs"); do
    # shellcheck disable=SC2086
    pin /usr/bin/time -f "cpu %U" -o "$work/time" "$selfplay" --games "$games" --seed "$i" $flags >"$work/out"
    wall+=("$(awk '/^hands per second/ {print $4}' "$work/out")")
    cpu+=("$(awk -v h="$(awk '/^hands [0-9]/ {print $2}' "$work/out")" '/^cpu/ {if ($2 > 0) printf "%.0f", h / $2}' "$work/time")")
  done
  printf "%-12s median %8s hands/s by the clock   (%s)\n" "$name" "$(printf '%s\n' "${wall[@]}" | median)" "${wall[*]}"
  printf "%-12s median %8s hands/s of CPU time   (%s)\n" "$name" "$(printf '%s\n' "${cpu[@]}" | median)" "${cpu[*]}"
done

if [ "$callgrind" = 1 ]; then
  for mode in "${modes[@]}"; do
    name=${mode%%|*} flags=${mode#*|}
    # shellcheck disable=SC2086
    hands=$("$selfplay" --games 200 --seed 1 $flags | awk '/^hands [0-9]/ {print $2}')
    # shellcheck disable=SC2086
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$selfplay" --games 200 --seed 1 $flags \
      >/dev/null 2>"$work/err"
    refs=$(awk '/I *refs:/ {gsub(",", "", $NF); print $NF}' "$work/err")
    printf "%-12s %8s instructions per hand (callgrind, 200 games, %s hands)\n" "$name" \
      "$(awk -v r="$refs" -v h="$hands" 'BEGIN {printf "%.0f", r / h}')" "$hands"
  done
fi
