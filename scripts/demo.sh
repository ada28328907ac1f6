#!/usr/bin/env bash
# Set-up, build the viewer and the demo writer only (no tests, no benchmarks), write
# the demo game and browse it.
set -euo pipefail
QUELLMAR_BUILD_TARGETS="quellmar quellmar-write-demo"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
demo="$QUELLMAR_ROOT/demo-game"
"$QUELLMAR_BUILD/quellmar-write-demo" "$demo"
cd "$demo"
exec "$QUELLMAR_BUILD/quellmar" turn1.rst "$@"
