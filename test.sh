#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display, sound card
# or network.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"${JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
ctest --preset default -j"${JOBS:-$(nproc)}"
