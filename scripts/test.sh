#!/usr/bin/env bash
# Sets up, builds and runs every test, headless, RB_JOBS at a time (default:
# the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${RB_JOBS:-$(nproc)}"
