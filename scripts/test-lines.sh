#!/usr/bin/env bash
# ctest's progress fitted to an 80-column terminal, line by line as it arrives: a
# finished test's line, which ctest pads with dots to its longest test name, becomes
# "count status time name", and it and the start lines are cut to the width; every
# other line (a failing test's output, the summary) is passed on as it is.
#   ctest ... | scripts/test-lines.sh
set -uo pipefail
width=80
# "12/451 Test #40: name ....   Passed    0.01 sec": a status holds no dot, so the
# last run of dots ends the name.
finished='^ *([0-9]+/[0-9]+) +Test +#[0-9]+: (.*) \.+ +([^.]*[^. ]) +([0-9.]+) sec$'
fit() {
  if ((${#1} <= width)); then
    printf '%s\n' "$1"
  else
    printf '%s...\n' "${1:0:width-3}"
  fi
}
while IFS= read -r line || [[ -n $line ]]; do
  if [[ $line =~ $finished ]]; then
    fit "$(printf '%7s %-9s %6s %s' "${BASH_REMATCH[1]}" "${BASH_REMATCH[3]}" \
      "${BASH_REMATCH[4]}s" "${BASH_REMATCH[2]}")"
  elif [[ $line =~ ^\ +Start\ +[0-9]+:\  ]]; then
    fit "$line"
  else
    printf '%s\n' "$line"
  fi
done
