#!/usr/bin/env bash
# Builds tests/dist/dist_host.c with the MinGW compiler against the
# distribution folder alone, in a fresh directory that holds the program and
# the folder's DLLs only, and runs it there.
#   dist_host_test.sh CC DIST IMPORT-LIBRARY WORKDIR RUNNER...
set -euo pipefail
cc=$1 dist=$2 implib=$3 work=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
"$cc" -std=c99 -Wall -Wextra -Werror -O2 -I"$dist" "$here/dist_host.c" "$dist/$implib" -o "$work/dist_host.exe"
cp "$dist"/vovavavi.dll "$dist"/vantassert.dll "$dist"/vantstr.dll "$work/"
cd "$work"
exec "$@" ./dist_host.exe
