#!/usr/bin/env bash
# Installs, from the distribution's packages, what the build needs beyond
# g++, CMake and GoogleTest: Python 3, which writes the export list from the
# header.  Nothing is installed when a python3 is already on the PATH.
set -euo pipefail
if command -v python3 >/dev/null; then
  exit 0
fi
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends python3 >/dev/null
