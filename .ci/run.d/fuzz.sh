#!/usr/bin/env bash
# CI: every fuzz target for one minute; any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/../.."
FUZZ_JOBS=1 scripts/fuzz.sh 60
