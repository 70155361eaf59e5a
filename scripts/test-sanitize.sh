#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test under them, headless. Any report from our
# code fails the run; what third-party libraries do is in tests/sanitize/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# -O1 with line tables only: fast enough to build and run on two cores, with
# file and line in every report. The benchmarks are not built.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DRB_SANITIZE=address,undefined -DRB_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-asan -j"${RB_JOBS:-$(nproc)}"
cd build-asan
# ctest gives every test the options of tests/sanitize/options.txt.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${RB_JOBS:-$(nproc)}" "$@"
