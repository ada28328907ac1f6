#!/usr/bin/env bash
# Set-up, build the programs and the demo writer only (no tests, no benchmarks), write
# the demo game, add its five turns to demo-game/history.db and browse its first turn.
set -euo pipefail
QUELLMAR_BUILD_TARGETS="quellmar quellmar-export quellmar-diff quellmar-write-demo"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
demo="$QUELLMAR_ROOT/demo-game"
"$QUELLMAR_BUILD/quellmar-write-demo" "$demo"
cd "$demo"
rm -f history.db
for turn in turn1.rst turn2.rst turn3.rst turn4.rst turn5.rst; do
  "$QUELLMAR_BUILD/quellmar-export" --sqlite history.db "$turn"
done
echo "The demo's five turns are in $demo/history.db (see docs/history-database.md)."
exec "$QUELLMAR_BUILD/quellmar" turn1.rst "$@"
