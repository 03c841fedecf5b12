#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup.sh"
"$here/build.sh"
cd "$here/.."
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --timeout 120 -j "$(nproc)"
