#!/usr/bin/env bash
# Configures and builds into build/ (or the folder in BUILD_DIR); BUILD_TARGET
# builds one target only. Arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
if [ -n "${BUILD_TARGET:-}" ]; then
  cmake --build "$build_dir" -j "${JOBS:-$(nproc)}" --target "$BUILD_TARGET"
else
  cmake --build "$build_dir" -j "${JOBS:-$(nproc)}"
fi
