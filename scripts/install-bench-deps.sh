#!/usr/bin/env bash
# Installs, from the distribution's packages, what the benchmark and the
# accuracy check build against: Google Benchmark, the peer libraries and the
# exact arithmetic (GEOS's C++ interface comes in libgeos++-dev).  Packages already present are left alone.
set -euo pipefail
. "$(dirname "$0")/lib/apt.sh"
pkgs=(libbenchmark-dev libgeos-dev libgeos++-dev libboost-dev libcgal-dev libgsl-dev libgmp-dev libmpfr-dev)
vv_apt_install "${pkgs[@]}"
