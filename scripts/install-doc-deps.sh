#!/usr/bin/env bash
# Installs, from the distribution's packages, what the figure tests need:
# rsvg-convert (librsvg2-bin) renders every figure to PNG.  Packages already
# present are left alone.
set -euo pipefail
pkgs=(librsvg2-bin)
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
# A fresh machine may have no package lists yet.
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}" ||
  { "${sudo_cmd[@]}" apt-get update && "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; }
