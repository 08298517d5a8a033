#!/usr/bin/env bash
# Whole-process times of the typical example and the two worst-size benchmark inputs through the
# nelvo host: median, min and max wall seconds of N runs (default 5) and the peak resident memory.
#   bench/run_inputs.sh [NELVO [N]]      (NELVO defaults to build/src/nelvo)
# The worst-size inputs come from NELVO_BENCH_INPUTS, or ../shared/bench beside the checkout, or
# else are written by bench/make_worst_inputs.sh into the scratch directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
nelvo=$(realpath "${1:-$root/build/src/nelvo}")
runs=${2:-5}
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$root/bench/bench_inputs.sh"
bench_inputs=$(bench_inputs_dir "$root" "$work/bench-inputs")

printf '%-24s %9s %9s %9s %10s\n' input median_s min_s max_s peak_MiB
for input in "$root/examples/drilled_shaft_us.nelvo" "$bench_inputs/worst_core.nelvo" "$bench_inputs/worst_all.nelvo"; do
  [ -f "$input" ] || { echo "missing $input" >&2; continue; }
  cp "$input" "$work/"
  name=$(basename "$input")
  : >"$work/times"
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    (cd "$work" && /usr/bin/time -f '%M' -o peak "$nelvo" "$name" >/dev/null)
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(cat "$work/peak")" >>"$work/times"
  done
  sort -n "$work/times" | awk -v name="$name" '
    { t[NR] = $1 / 1e6; if ($2 > peak) peak = $2 }
    END { printf "%-24s %9.4f %9.4f %9.4f %10.1f\n", name, t[int((NR + 1) / 2)], t[1], t[NR], peak / 1024 }'
done
