#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer into build-fuzz/ and runs
# one of them for N minutes (default 10).
#   bash scripts/fuzz.sh <target> [minutes] [extra libFuzzer options...]
# The targets are listed in tests/fuzz/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: $0 <target> [minutes] [libFuzzer options...]}"
minutes="${2:-10}"
shift $(( $# >= 2 ? 2 : 1 ))

bash scripts/setup.sh
# The fuzzing compiler is needed only here, not by the normal build.
if ! command -v clang++-14 >/dev/null || ! compgen -G "/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang-14 libclang-rt-14-dev
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DRB_FUZZ=ON -DRB_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j"${RB_JOBS:-4}" --target "$target"

corpus="build-fuzz/corpus/$target"
findings="build-fuzz/findings/$target"
mkdir -p "$corpus" "$findings"
cp -n tests/fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
# Scratch files of the targets stay in the build folder, whatever way a run ends.
export TMPDIR="$PWD/build-fuzz/tmp"
mkdir -p "$TMPDIR"
# The same options and suppressions as the sanitizer test run.
source tests/sanitize/options.sh
exec "build-fuzz/fuzz/$target" "$corpus" -max_total_time=$(( minutes * 60 )) -timeout=10 -rss_limit_mb=2048 \
  -max_len=8192 -print_final_stats=1 -artifact_prefix="$findings/" "$@"
