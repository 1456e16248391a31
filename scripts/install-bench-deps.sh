#!/usr/bin/env bash
# Installs, from the distribution's packages, what the benchmark and the
# accuracy check build against: Google Benchmark, the peer libraries and the
# exact arithmetic (GEOS's C++ interface comes in libgeos++-dev).  Packages already present are left alone.
set -euo pipefail
pkgs=(libbenchmark-dev libgeos-dev libgeos++-dev libboost-dev libcgal-dev libgsl-dev libgmp-dev libmpfr-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed' || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  exit 0
fi
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
