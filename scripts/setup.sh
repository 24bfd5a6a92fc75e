#!/bin/sh
# Installs the Debian packages that building, playing and testing need,
# only those that are missing. Safe to run again.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config git
libgtest-dev libgmock-dev libbenchmark-dev
libsdl2-dev libcairo2-dev libpango1.0-dev
fonts-wqy-zenhei fonts-arphic-ukai fonts-liberation2 xfonts-base
xvfb xauth xdotool imagemagick"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "setup: installing$missing"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    # A package index is needed on a fresh machine; a failed refresh is not
    # fatal when the cached index already knows the packages.
    $SUDO apt-get update -q || true
    $SUDO apt-get install -y -q --no-install-recommends $missing
fi
