#!/bin/sh
# Builds the program (release) and starts it.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target nalo 2>&1 | tail -n 1
exec ./build/release/app/nalo "$@"
