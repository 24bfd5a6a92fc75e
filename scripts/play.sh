#!/bin/sh
# Builds the program (release) and starts the game on the desktop.
set -eu
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "play.sh: no desktop to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    echo "Start it from a terminal of your graphical session. From another computer's" >&2
    echo "desktop, log in here with X forwarding (ssh -X <this host>) and start it in that session." >&2
    exit 1
fi
./scripts/setup.sh
cmake --preset release >/dev/null
# The build's output is kept aside: on success only its last line is shown,
# on failure everything but the progress lines, and the game does not start.
log=$(mktemp)
if ! cmake --build --preset release -j "$(nproc)" --target nalo >"$log" 2>&1; then
    sed '/^\[[0-9]*\/[0-9]*\] /d' "$log" >&2
    rm -f "$log"
    echo "play.sh: the build failed; the game was not started." >&2
    exit 1
fi
tail -n 1 "$log"
rm -f "$log"
exec ./build/release/app/nalo
