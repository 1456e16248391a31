#!/usr/bin/env bash
# The dynamic symbol table of the library defines exactly the names of the
# export list: none missing, none more.
set -euo pipefail
lib=$1
list=$2
nm=${3:-nm}  # the target's nm in a cross build
actual=$("$nm" -D --defined-only "$lib" | awk '{ sub(/@.*/, "", $NF); print $NF }' | LC_ALL=C sort)
expected=$(LC_ALL=C sort "$list")
missing=$(LC_ALL=C comm -13 <(echo "$actual") <(echo "$expected"))
extra=$(LC_ALL=C comm -23 <(echo "$actual") <(echo "$expected"))
status=0
if [[ -n $missing ]]; then
    echo "not defined by $lib:" $missing
    status=1
fi
if [[ -n $extra ]]; then
    echo "defined by $lib but not exported by the list:" $extra
    status=1
fi
count=$(echo "$actual" | grep -c .)
echo "$count names defined, $(echo "$expected" | grep -c .) in the export list"
exit $status
