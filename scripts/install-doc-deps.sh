#!/usr/bin/env bash
# Installs, from the distribution's packages, what the figure tests need:
# rsvg-convert (librsvg2-bin) renders every figure to PNG.  Packages already
# present are left alone.
set -euo pipefail
. "$(dirname "$0")/lib/apt.sh"
pkgs=(librsvg2-bin)
vv_apt_install "${pkgs[@]}"
