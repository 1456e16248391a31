#!/usr/bin/env bash
# Builds and runs the accuracy check against exact arithmetic: segment pair
# classification and cut error against GMP rationals, cubic roots against
# 256-bit MPFR.  --scale=F runs F times the stated number of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-bench-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVOVAVAVI_BUILD_BENCH=ON \
  -DVOVAVAVI_BUILD_TESTS=OFF -DVOVAVAVI_BUILD_EXAMPLES=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target vv_accuracy >/dev/null
exec build-bench/bin/vv_accuracy "$@"
