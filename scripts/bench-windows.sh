#!/usr/bin/env bash
# Times the benchmark's rows on the Windows i686 DLL, under Wine, and on the
# Linux x86_64 library, with one host program built for each (the same source
# and inputs), pinned to one CPU; prints both in cycles of the time-stamp
# counter per call and their ratio.
#   scripts/bench-windows.sh <folder with vovavavi.dll and its services> [linux library]
# Needs i686-w64-mingw32-g++ and wine.  VV_BENCH_CPU picks the CPU (default
# the last one).
set -euo pipefail
cd "$(dirname "$0")/.."
dll_dir=$(realpath "$1")
linux_lib=$(realpath "${2:-build-bench/lib/libvovavavi.so}")
out=build-bench/anfitrion
mkdir -p "$out"
src=(bench/anfitrion/anfitrion.cpp bench/entradas.cpp)
inc=(-Ibench/anfitrion -Ibench -Iinclude -Itests/support)
g++ -O2 -std=c++20 -ffp-contract=off "${inc[@]}" "${src[@]}" -o "$out/vv_anfitrion" -ldl
i686-w64-mingw32-g++ -O2 -std=c++20 -msse2 -mfpmath=sse -ffp-contract=off "${inc[@]}" "${src[@]}" \
  -static -o "$out/vv_anfitrion.exe"
run=(env)
cpu=${VV_BENCH_CPU:-$(( $(nproc) - 1 ))}
[[ $cpu != none ]] && run=(taskset -c "$cpu")
export WINEPREFIX=${WINEPREFIX:-$PWD/$out/wineprefix} WINEDEBUG=-all
[[ -d $WINEPREFIX ]] || wine wineboot -i >/dev/null 2>&1
tmp=$(mktemp -d)
cp "$dll_dir"/*.dll "$out/vv_anfitrion.exe" "$tmp/"
"${run[@]}" "$out/vv_anfitrion" "$linux_lib" > "$tmp/linux.txt"
(cd "$tmp" && "${run[@]}" wine ./vv_anfitrion.exe vovavavi.dll > windows.txt)
echo "| row | Linux x86_64 cycles | Windows i686 cycles | Windows / Linux |"
echo "|---|---:|---:|---:|"
awk 'NR == FNR { w[$1] = $2; next }
     ($1 in w) { printf "| `%s` | %.1f | %.1f | %.2f |\n", $1, $2, w[$1], w[$1] / $2 }' \
  "$tmp/windows.txt" "$tmp/linux.txt"
rm -rf "$tmp"
