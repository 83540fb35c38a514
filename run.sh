#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. JOBS sets how many compilers run at once.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"${JOBS:-$(nproc)}"
exec build/brindlemark
