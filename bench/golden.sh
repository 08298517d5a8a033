#!/usr/bin/env bash
# Runs every example, test fixture and benchmark input through a nelvo binary, in both decimal
# modes, and keeps each run's exit code, report, plot, message and moment-curvature files with the
# date and run-time lines masked. The benchmark inputs are found, or written, as by
# bench/run_inputs.sh. NELVO_EXTRA_INPUTS may name a directory of further *.nelvo inputs (a
# fuzzing corpus with the tag line added, say), run in the point mode only. Two such directories
# from two builds must be equal (diff -r):
#   bench/golden.sh build-old/src/nelvo /tmp/old && bench/golden.sh build/src/nelvo /tmp/new
#   diff -r /tmp/old /tmp/new
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 NELVO OUTDIR" >&2; exit 64; }
nelvo=$(realpath "$1")
out=$(realpath -m "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$out" && mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$root/bench/bench_inputs.sh"
bench_inputs=$(bench_inputs_dir "$root" "$work/bench-inputs")
[ -d "$bench_inputs" ] || echo "note: no benchmark inputs in $bench_inputs" >&2

mask() {  # date line of the report header, run-time lines of the report and message file
  sed -e 's/^\(               Date:  \).*/\1(masked)/' \
      -e 's/^\(Runtime in moment-curvature computations\).*/\1 (masked)/' \
      -e 's/^\(Total runtime for analysis\).*/\1 (masked)/' "$1"
}

run_one() {  # input-file  mode(plain|comma)
  local input=$1 mode=$2
  # Benchmark and extra inputs are named by their directory's role, not its path, so that two
  # runs compare whichever directories they took them from.
  local from rel
  from=$(dirname "$input")
  if [ -n "$extra_inputs" ] && [ "$from" = "$extra_inputs" ]; then
    rel=extra/$(basename "$input")
  elif [ "$from" = "$bench_inputs" ]; then
    rel=bench-inputs/$(basename "$input")
  else
    rel=${input#"$root"/}
  fi
  local name=${rel//\//__}.$mode
  local dir=$work/$name
  mkdir -p "$dir" "$out/$name"
  cp "$input" "$dir/"
  local flag=()
  [ "$mode" = comma ] && flag=(--comma)
  local rc=0
  (cd "$dir" && timeout 300 "$nelvo" "${flag[@]}" "$(basename "$input")" >stdout.txt 2>&1) || rc=$?
  echo "$rc" >"$out/$name/exit_code"
  for f in "$dir"/*; do
    case $(basename "$f") in
      "$(basename "$input")" | NAMES.DAT | M_vs_EI_report_names.txt) ;;
      *) mask "$f" >"$out/$name/$(basename "$f")" ;;
    esac
  done
  rm -rf "$dir"
}
export -f run_one mask
extra_inputs=
[ -n "${NELVO_EXTRA_INPUTS:-}" ] && extra_inputs=$(realpath "$NELVO_EXTRA_INPUTS")
export nelvo out work root extra_inputs bench_inputs

{
  find "$root/examples" "$root/tests/fixtures" -type f \( -name '*.nelvo' -o -name '*.dat' \)
  find "$bench_inputs" -maxdepth 1 -type f -name '*.nelvo' 2>/dev/null || true
} | sort | while read -r f; do printf '%s plain\n%s comma\n' "$f" "$f"; done >"$work/list"
if [ -n "$extra_inputs" ]; then
  find "$extra_inputs" -maxdepth 1 -type f -name '*.nelvo' | sort | sed 's/$/ plain/' >>"$work/list"
fi
xargs -P "$(nproc)" -n 2 bash -c 'run_one "$0" "$1"' <"$work/list"
echo "$(ls "$out" | wc -l) runs kept in $out"
