#!/usr/bin/env bash
# Set-up, build and run every test; ctest's lines fitted to 80 columns.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$QUELLMAR_BUILD"
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" "$@" | "$QUELLMAR_ROOT/scripts/test-lines.sh"
