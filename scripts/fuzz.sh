#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs the reply-parser fuzzer (default 60 s).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
# The fuzzers need clang (Debian package "clang"); installed here when missing.
if ! command -v clang++ >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends clang
fi
cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUORRA_BUILD_FUZZ=ON \
  -DQUORRA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build-fuzz" --target fuzz_reply
mkdir -p "$top/build-fuzz/corpus"
printf 'VL:07AE\r\n>' >"$top/build-fuzz/corpus/seed1"
printf 'x:y:0448\r\n>' >"$top/build-fuzz/corpus/seed2"
"$top/build-fuzz/tests/fuzz/fuzz_reply" -max_total_time="$seconds" "$top/build-fuzz/corpus"
