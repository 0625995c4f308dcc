#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info; warnings are errors when CI=true).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# In CI (CI=true) a compiler warning fails the build.
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORRA_WERROR="$werror" >/dev/null
cmake --build "$top/build" --parallel
