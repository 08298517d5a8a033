#!/bin/sh
# Fuzzes the input data file reader for a while (default 60 s) over a seed
# corpus made from the input fixtures and the examples; fails on any crash,
# sanitizer report, timeout or leak. Usage: .ci/fuzz.sh [seconds]
set -eu
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNELVO_FUZZ=ON -DNELVO_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_input

corpus="$build/corpus"
mkdir -p "$corpus"
# The target writes the tag line itself: seeds are the files without it.
for f in "$root"/tests/fixtures/input/*.nelvo "$root"/examples/*.nelvo; do
  [ -f "$f" ] || continue
  tail -n +2 "$f" > "$corpus/$(basename "$f")"
done

cd "$build"
exec ./tests/fuzz/fuzz_input -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
  -max_len=8192 -print_final_stats=1 "$corpus"
