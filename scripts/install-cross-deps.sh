#!/usr/bin/env bash
# Installs, from the distribution's packages, what the cross targets of
# scripts/cross.sh need: the cross compilers, qemu-user, the MinGW-w64
# compilers, Wine (64-bit and, from the i386 architecture, 32-bit), the i386
# C library for running linux-i686 natively, llvm-dlltool for the Microsoft
# import library, zip, and the GoogleTest sources built for each target.
# Packages already present are left alone.
#   scripts/install-cross-deps.sh [TARGET|all]     (default: all)
set -euo pipefail
. "$(dirname "$0")/lib/apt.sh"
target=${1:-all}
common=(googletest python3)
case $target in
linux-x86_64) pkgs=("${common[@]}") ;;
linux-i686) pkgs=("${common[@]}" g++-i686-linux-gnu libc6:i386 libstdc++6:i386) ;;
linux-aarch64) pkgs=("${common[@]}" g++-aarch64-linux-gnu qemu-user) ;;
windows-i686) pkgs=("${common[@]}" g++-mingw-w64-i686-posix binutils-mingw-w64-i686 wine wine32:i386 llvm zip) ;;
windows-x86_64) pkgs=("${common[@]}" g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 llvm zip) ;;
all)
  for t in linux-x86_64 linux-i686 linux-aarch64 windows-i686 windows-x86_64; do
    "$0" "$t"
  done
  exit 0
  ;;
*)
  echo "unknown target $target" >&2
  exit 2
  ;;
esac
vv_apt_install "${pkgs[@]}"
