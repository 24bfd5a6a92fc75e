#!/bin/sh
# Builds the program (release) and starts the game on the desktop.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target nalo 2>&1 | tail -n 1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "play.sh: no desktop to show the game on (DISPLAY is not set)." >&2
    echo "Run it from a graphical session, or under Xvfb with xvfb-run." >&2
    exit 1
fi
exec ./build/release/app/nalo
