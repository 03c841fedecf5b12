#!/usr/bin/env bash
# Installs what is missing, builds the program (only it) and starts it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup.sh"
BUILD_TARGET=tillerscores "$here/build.sh"
exec "$here/../${BUILD_DIR:-build}/tillerscores" "$@"
