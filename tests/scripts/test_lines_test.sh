#!/usr/bin/env bash
# scripts/test-lines.sh on ctest's own kinds of lines: each test's line fits 80
# columns with its count, status, time and the start of its name, however long the
# longest name is; a failing test's output and the summary pass unchanged.
set -euo pipefail
filter="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/test-lines.sh"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

long="Pages/ChangeMarks.Yellow/144-byte object <03-34 50-41 ... 5...$(printf '%*s' 250 '' | tr ' ' x)"
dots="$(printf '%*s' 300 '' | tr ' ' .)"
# ctest's line|what the line becomes, up to the width ("..." where it was cut)
cases=(
  "      Start 375: $long|      Start 375: Pages/ChangeMarks.Yellow/144-byte object <03-34 50-41 ... 5...."
  "404/421 Test #377: Short.Name $dots   Passed    0.29 sec|404/421 Passed     0.29s Short.Name"
  "420/421 Test #375: $long ... ***Failed    2.50 sec|420/421 ***Failed  2.50s Pages/ChangeMarks.Yellow/144-byte object <03-34 50-4..."
  "  9/421 Test  #12: A.B/1  # GetParam() = 5... $dots ***Exception: SegFault  0.01 sec|  9/421 ***Exception: SegFault  0.01s A.B/1  # GetParam() = 5..."
  "  1/9 Test   #1: X.Y ...   Not Run   0.00 sec|    1/9 Not Run    0.00s X.Y"
  "unknown file: Failure in $long|unknown file: Failure in $long"
  "100% tests passed, 0 tests failed out of 421|100% tests passed, 0 tests failed out of 421"
)
for entry in "${cases[@]}"; do
  line="${entry%%|*}"
  expected="${entry#*|}"
  got="$(printf '%s\n' "$line" | bash "$filter")"
  [[ $got == "$expected" ]] || fail "'$(printf '%.50s' "$line")...' became '$got', not '$expected'"
done
# Lines go on as ctest writes them, not when it ends.
exec 3< <( (echo '  1/2 Test  #1: A.B ...   Passed    0.01 sec' && sleep 5) | bash "$filter")
read -r -t 3 -u 3 first || fail "a test's line waits for the next one"
((failures == 0)) && echo "test lines: ${#cases[@]} cases"
