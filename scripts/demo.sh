#!/usr/bin/env bash
# Builds everything and runs the demo host.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-build-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
./build/bin/demo_host
