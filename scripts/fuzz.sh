#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) in build-fuzz/ with clang and runs each
# of them for the given number of seconds (default 30), several at once.
#
#   scripts/fuzz.sh [seconds-per-target]
#
# The corpus of each target is kept in build-fuzz/corpus/<target> and grows
# from run to run; the committed seeds in fuzz/corpus/<target> are read too,
# never written (the test suite replays them without libFuzzer).  An input
# that breaks a target is saved in build-fuzz/artifacts/ and the script
# fails.  Replay one with
#   VVF_TRACE=1 build-fuzz/fuzz_<target> build-fuzz/artifacts/<file>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
jobs=${VVF_JOBS:-$(nproc)}
targets=(numeric plane segment space all)

fuzzer_works() {
    command -v clang++ >/dev/null 2>&1 || return 1
    local tmp
    tmp=$(mktemp -d)
    echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' \
        >"$tmp/probe.cpp"
    clang++ -fsanitize=fuzzer,address,undefined "$tmp/probe.cpp" -o "$tmp/probe" >/dev/null 2>&1
    local rc=$?
    rm -rf "$tmp"
    return $rc
}

if ! fuzzer_works; then
    echo "== clang with libFuzzer is missing: installing it"
    ./scripts/install-fuzz-deps.sh
    fuzzer_works || { echo "clang++ -fsanitize=fuzzer does not work" >&2; exit 1; }
fi

echo "== building the fuzz targets: build-fuzz/"
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DVOVAVAVI_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)"

mkdir -p build-fuzz/artifacts build-fuzz/logs
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_target() {
    local t=$1
    mkdir -p "build-fuzz/corpus/$t"
    "build-fuzz/fuzz_$t" "build-fuzz/corpus/$t" "fuzz/corpus/$t" -max_total_time="$seconds" -max_len=512 \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/artifacts/$t-" >"build-fuzz/logs/$t.log" 2>&1
}

echo "== fuzzing ${#targets[@]} targets for ${seconds} s each, $jobs at a time"
declare -A pid_of
running=0
for t in "${targets[@]}"; do
    if ((running >= jobs)); then
        wait -n || true
        running=$((running - 1))
    fi
    run_target "$t" &
    pid_of[$t]=$!
    running=$((running + 1))
done

status=0
for t in "${targets[@]}"; do
    if wait "${pid_of[$t]}"; then
        line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "build-fuzz/logs/$t.log" | tail -1 || true)
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/logs/$t.log")
        echo "fuzz_$t: ok, $runs runs, $(echo "$line" | sed -E 's/.*DONE +//')"
    else
        status=1
        echo "fuzz_$t: FAILED (log: build-fuzz/logs/$t.log)"
        grep -E 'invariant broken|==== call|ERROR: |runtime error|SUMMARY|Test unit written' \
            "build-fuzz/logs/$t.log" | head -20 || true
    fi
done
passed=0
for t in "${targets[@]}"; do
    if grep -qE '^#[0-9]+[[:space:]]+DONE' "build-fuzz/logs/$t.log"; then
        passed=$((passed + 1))
    fi
done
echo "fuzz: $passed passed, $((${#targets[@]} - passed)) failed"
exit $status
