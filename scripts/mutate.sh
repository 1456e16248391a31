#!/usr/bin/env bash
# Mutation run: single-site mutants of the library's sources (src/), each
# rebuilt in a worker's copy of the tree and run against the test suite.
#
#   scripts/mutate.sh [--seed S] [--count N] [--jobs J] [--only PATH] [--list]
#
# Survivors are printed with their diffs; the last line is the share killed.
# Workers keep their trees and build folders in build-mutate/ between runs.
# docs/testing.md says more.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in python3 cmake ctest git; do
    command -v "$tool" >/dev/null || { echo "mutate.sh: $tool is needed" >&2; exit 2; }
done
exec python3 scripts/mutate.py "$@"
