#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Arguments go to the
# configure step (CI passes -DTILLER_WERROR=ON).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup.sh"
"$here/build.sh" "$@"
cd "$here/.."
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --timeout 120 -j "$(nproc)"
