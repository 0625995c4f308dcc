#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs the reply-parser and cogging-file
# fuzzers (default 60 s each).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUORRA_BUILD_FUZZ=ON \
  -DQUORRA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build-fuzz" --target fuzz_reply fuzz_cogfile
mkdir -p "$top/build-fuzz/corpus"
printf 'VL:07AE\r\n>' >"$top/build-fuzz/corpus/seed1"
printf 'x:y:0448\r\n>' >"$top/build-fuzz/corpus/seed2"
"$top/build-fuzz/tests/fuzz/fuzz_reply" -max_total_time="$seconds" "$top/build-fuzz/corpus"
mkdir -p "$top/build-fuzz/corpus-cog"
{ printf 'Date: 1\r\nDrive type: WY1-a-400/7.2\r\nSoftware version:  5 \r\n'; printf ' 231 \r\n-15 \r\n'; } \
  >"$top/build-fuzz/corpus-cog/seed1"
"$top/build-fuzz/tests/fuzz/fuzz_cogfile" -max_total_time="$seconds" "$top/build-fuzz/corpus-cog"
