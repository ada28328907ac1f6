#!/usr/bin/env bash
# Set-up, build, write the demo game and browse it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
demo="$QUELLMAR_ROOT/demo-game"
"$QUELLMAR_BUILD/quellmar-write-demo" "$demo"
cd "$demo"
exec "$QUELLMAR_BUILD/quellmar" turn1.rst "$@"
