#!/usr/bin/env bash
# Installs what the fuzz targets need from Debian's packages: clang with
# libFuzzer and the sanitizer runtimes.
set -euo pipefail
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends clang libclang-rt-dev
