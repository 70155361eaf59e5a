#!/usr/bin/env bash
# Configures and builds everything into build/, RB_JOBS jobs at a time
# (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${RB_JOBS:-$(nproc)}"
