# Sourced by the benchmark scripts. Prints the directory of the worst-size inputs
# (worst_core.nelvo, worst_all.nelvo): NELVO_BENCH_INPUTS when set, else ../shared/bench beside
# the checkout when it exists, else SCRATCH, where bench/make_worst_inputs.sh writes them.
bench_inputs_dir() {  # root scratch
  if [ -n "${NELVO_BENCH_INPUTS:-}" ]; then
    realpath -m "$NELVO_BENCH_INPUTS"
  elif [ -d "$1/../shared/bench" ]; then
    realpath "$1/../shared/bench"
  else
    "$1/bench/make_worst_inputs.sh" "$2" || return
    echo "note: no $1/../shared/bench; benchmark inputs written by bench/make_worst_inputs.sh" >&2
    realpath "$2"
  fi
}
