#!/usr/bin/env bash
# Builds everything, with any compiler warning an error, and runs the whole
# test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-build-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVOVAVAVI_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
