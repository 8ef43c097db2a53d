#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (clang, in build-san/),
# runs the whole test suite and then flies every level, 0 to 16, with the invincible bot. Any
# sanitizer report, a failed test or a run that does not exit 0 fails the script.
# Usage: scripts/sanitize.sh [BUILD_DIR (default build-san)]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-san}
jobs=${JOBS:-$(nproc)}
scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUNA_SANITIZE=ON \
    -DZUNA_WARNINGS_AS_ERRORS=ON -DZUNA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs"

reports='ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:'
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1
failed=0
windowed='Window'  # the runs that open a real window (under Xvfb)
ctest --test-dir "$build" --output-on-failure -j"$jobs" -LE jni -E "$windowed" || failed=1
# The JVM takes its own SIGSEGV on purpose, and what it keeps past exit looks like leaks.
ASAN_OPTIONS=detect_leaks=0:handle_segv=0 \
    ctest --test-dir "$build" --output-on-failure -j"$jobs" -L jni || failed=1
# A window loads the system's D-Bus and GL driver libraries, which keep what they allocate until
# the process ends; their leaks are not ours.
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir "$build" --output-on-failure -j"$jobs" -R "$windowed" || failed=1

work=$(mktemp -d /tmp/zuna-sanitize-XXXXXX)
trap 'rm -rf "$work"' EXIT
fly() {
    level=$1
    if "$build/desktop/zuna" --headless --data-dir "$work/data-$level" --start battle --level "$level" \
        --autoplay --god --report "$work/r$level.json" > "$work/log$level" 2>&1 &&
        ! grep -Eq "$reports" "$work/log$level"; then
        echo "level $level: clean"
    else
        echo "level $level: FAILED"
        cp "$work/log$level" "/tmp/zuna-sanitize-level$level.log"
        grep -E -A12 "$reports" "$work/log$level" | head -40
        return 1
    fi
}
export -f fly
export build work reports
seq 0 16 | xargs -P"$jobs" -I{} bash -c 'fly {}' || failed=1
[ $failed -eq 0 ] && echo "sanitize: clean" || echo "sanitize: FAILED"
exit $failed
