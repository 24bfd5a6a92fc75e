#!/bin/sh
# Builds every test in the release and the sanitizer builds and runs them all.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs=$(nproc)
for preset in release asan; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs" 2>&1 | tail -n 3 || exit 1
    echo "== $preset tests"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    SDL_AUDIODRIVER=dummy \
        ctest --test-dir "build/$preset" --output-on-failure -j "$jobs"
done
echo "== all tests passed"
