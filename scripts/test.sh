#!/bin/sh
# Builds every test in the release and the sanitizer builds and runs them all.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs=$(nproc)
for preset in release asan; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    # The build's progress lines go to a log; a failed build shows the rest
    # of it (the failed commands and the compiler's messages) and stops here.
    log="build/$preset/build.log"
    if ! cmake --build --preset "$preset" -j "$jobs" >"$log" 2>&1; then
        grep -v '^\[[0-9]*/[0-9]*\] ' "$log" >&2 || true
        echo "== $preset build failed (full log: $log)" >&2
        exit 1
    fi
    tail -n 3 "$log"
    echo "== $preset tests"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    SDL_AUDIODRIVER=dummy \
        ctest --test-dir "build/$preset" --output-on-failure -j "$jobs"
done
echo "== all tests passed"
