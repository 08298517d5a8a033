#!/bin/sh
# Fuzzes the input data file reader for a while (default 60 s) over a seed
# corpus made from the test fixtures and the examples, with a dictionary of the
# reader's keywords; fails on any crash, sanitizer report, timeout or leak, on
# a status the engine does not document, and on a not-a-number or an infinity
# in the files of a run that ended normally (see tests/fuzz/fuzz_input.cpp).
# Usage: .ci/fuzz.sh [seconds [further libFuzzer flags]]
set -eu
seconds=${1:-60}
[ $# -gt 0 ] && shift
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNELVO_FUZZ=ON -DNELVO_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_input

corpus="$build/corpus"
mkdir -p "$corpus" "$build/artifacts"
# The target writes the tag line itself: seeds are the files without it.
find "$root/tests/fixtures" "$root/examples" -name '*.nelvo' | while read -r f; do
  rel=${f#"$root"/}
  tail -n +2 "$f" > "$corpus/$(echo "$rel" | tr '/' '_')"
done

cd "$build"
exec ./tests/fuzz/fuzz_input -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
  -max_len=8192 -dict="$root/tests/fuzz/input.dict" -artifact_prefix="$build/artifacts/" \
  -print_final_stats=1 "$@" "$corpus"
