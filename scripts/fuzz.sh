#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each of them on its seed inputs and then
# for the given time (default 60 s each; CI runs a few seconds):
#   scripts/fuzz.sh [seconds]
# The targets are built so that every sanitizer report ends the run: a finding, a crash or a
# target that does not build fails the script (the input is kept under build-fuzz/artifacts).
# Needs clang and libclang-rt-14-dev; the script installs them when they are missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$top/scripts/install-deps.sh" fuzz
build="$top/build-fuzz"
# In CI (CI=true) a compiler warning fails the build, as in scripts/build.sh.
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUORRA_BUILD_FUZZ=ON \
  -DQUORRA_BUILD_BENCH=OFF -DQUORRA_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORRA_WERROR="$werror" >/dev/null
fuzzers=(fuzz_reply fuzz_paramfile fuzz_config fuzz_motorfiles fuzz_rtf fuzz_cogfile fuzz_scope fuzz_curvefile fuzz_seqfile)
cmake --build "$build" --target "${fuzzers[@]}"

seed() { mkdir -p "$build/corpus/$1"; printf "$2" >"$build/corpus/$1/seed$3"; }
seed fuzz_reply 'VL:07AE\r\n>' 1
seed fuzz_reply 'x:y:0448\r\n>' 2
seed fuzz_paramfile ';Drive JN1-a\r\n;Software Version\r\nFA 0\r\nVE 0082\r\nVL 7AE\r\n' 1
seed fuzz_config '\001\000\004\000\000\000' 1
seed fuzz_motorfiles 'TV' 1
seed fuzz_cogfile 'Date: 1\r\nDrive type: WY1-a-400/7.2\r\nSoftware version:  5 \r\n 231 \r\n-15 \r\n' 1
seed fuzz_scope 'HU0:0001 FFFF 8000 \r\n>' 1
seed fuzz_curvefile 'SAMPLE  20 \r\nCH1 0\r\n1.2500000000E+01\r\nCH3 -1\r\n-5.0000000000E-01\r\n' 1
seed fuzz_curvefile 'SAMPLE  2 \r\nCH1 9.3E18\r\n1\r\n' 2
seed fuzz_curvefile 'SAMPLE  2 \r\nCH2 1\r\nnan\r\n-inf\r\n1e400\r\n1.7976931348E+308\r\n' 3
seed fuzz_seqfile 'JN1m sequence file.\032          \001\000\003\000\001\001\012\000\377\377\350\003\000\000\144\000\144\000\013\000\000\000\000\000\000\000\377\377\377\377\200\000\364\001' 1
seed fuzz_rtf '{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\b Bold\\b0\\par\\cf1 red\\line\\'"'"'e9}' 1

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
for f in "${fuzzers[@]}"; do
  echo "== $f ($seconds s)"
  mkdir -p "$build/corpus/$f" "$build/artifacts/$f"
  if ! (cd "$build/artifacts/$f" && "$build/tests/fuzz/$f" -max_total_time="$seconds" -print_final_stats=0 \
    -artifact_prefix="$build/artifacts/$f/" "$build/corpus/$f"); then
    echo "fuzz: $f failed; its input is in $build/artifacts/$f/" >&2
    exit 1
  fi
done
