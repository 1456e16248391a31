#!/usr/bin/env bash
# Redraws docs/figures.md and docs/figures/*.svg from what the library computes
# now.  Run it when a figure test fails because a result changed on purpose,
# look at the new figures, and commit them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target vv_figures
build/bin/vv_figures docs
