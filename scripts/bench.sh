#!/usr/bin/env bash
# Builds and runs the benchmark: the library's hot primitives, their limit
# (call floor, check-free form) and the peers, on the same inputs; prints the
# machine and one table.  Extra arguments go to the benchmark
# (--rounds=N, --min-time=SECONDS, --benchmark_filter=REGEX); VV_JOBS caps the
# build's parallel jobs.
# The peers come from the distribution: scripts/install-bench-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-bench-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVOVAVAVI_BUILD_BENCH=ON \
  -DVOVAVAVI_BUILD_TESTS=OFF -DVOVAVAVI_BUILD_EXAMPLES=OFF >/dev/null
cmake --build build-bench -j"${VV_JOBS:-$(nproc)}" --target vv_bench >/dev/null
echo "machine: $(nproc) CPUs, $(lscpu | sed -n 's/^Model name:[[:space:]]*//p' | head -n1)"
echo "compiler: $(${CXX:-c++} --version | head -n1)"
# Runs on one CPU (the last one, or VV_BENCH_CPU; VV_BENCH_CPU=none: any).
cpu=${VV_BENCH_CPU:-$(( $(nproc) - 1 ))}
if [[ $cpu != none ]] && command -v taskset >/dev/null; then
  echo "pinned to CPU $cpu"
  exec taskset -c "$cpu" build-bench/bin/vv_bench "$@"
fi
exec build-bench/bin/vv_bench "$@"
