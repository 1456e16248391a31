#!/usr/bin/env bash
# Installs the built library into a temporary prefix and builds a small C host
# against it twice, out of the source tree: with find_package and with
# pkg-config.  Expects ./build to hold a configured build.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! command -v pkg-config >/dev/null; then
  apt-get update -qq && apt-get install -y -qq pkgconf >/dev/null
fi

cmake --install build --prefix "$work/prefix" >/dev/null
cp -r "$src/tests/consumer" "$work/consumer"
cd "$work"

echo "== consumer with find_package"
cmake -S consumer -B build-cmake -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build build-cmake >/dev/null
VANTASSERT_SILENCIO=1 ./build-cmake/consumer_host

echo "== consumer with pkg-config"
export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
libdir=$(pkg-config --variable=libdir vovavavi)
# shellcheck disable=SC2046
cc -std=c99 -Wall -Wextra -Wconversion -Wsign-conversion -Werror -pedantic consumer/host.c -o host-pc \
  $(pkg-config --cflags --libs vovavavi) -Wl,-rpath,"$libdir" -lm
VANTASSERT_SILENCIO=1 ./host-pc
