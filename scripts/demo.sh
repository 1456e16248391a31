#!/usr/bin/env bash
# Builds the library, the stand-in services and the demo host (no test suite,
# so GoogleTest is not needed) and runs the demo.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-build-deps.sh
cmake -S . -B build-demo -DCMAKE_BUILD_TYPE=Release -DVOVAVAVI_BUILD_TESTS=OFF >/dev/null
cmake --build build-demo -j"$(nproc)" --target demo_host
./build-demo/bin/demo_host
