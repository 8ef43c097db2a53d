#!/usr/bin/env bash
# Installs what is missing, checks the layout of the sources, builds everything with GCC (build/)
# and with Clang (build-clang/), warnings as errors, and runs the whole test suite on both builds.
# A layout difference fails the run only at the end, after the builds and the tests.
# Usage: scripts/test.sh [CTEST_ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

# One build folder with one compiler (read when the folder is first configured), then its tests.
build_and_test() {
    local dir=$1 cc=$2 cxx=$3
    shift 3
    CC=$cc CXX=$cxx cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DZUNA_WARNINGS_AS_ERRORS=ON >/dev/null || return 1
    cmake --build "$dir" -j"$jobs" || return 1
    ctest --test-dir "$dir" --output-on-failure -j"$jobs" "$@"
}

failed=0
scripts/check-format.sh || failed=1
build_and_test build gcc g++ "$@" || failed=1
build_and_test build-clang clang clang++ "$@" || failed=1
[ $failed -eq 0 ] || echo "test: FAILED (see above)" >&2
exit $failed
