#!/usr/bin/env bash
# The layers' arrows, checked on every include of src/: shell -> views -> rules ->
# data; views and shell -> screen, and screen -> rules for the code page; export and
# diff -> rules -> data, and diff -> export; shell and export -> history -> rules. Each folder is listed with every folder it
# must never include, and curses is included only by the terminal files of screen/.
#   layer_includes.sh [ROOT]    ROOT: the source tree (default: this repository)
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
cd "$root"

# folder: the folders it never includes
forbidden=(
  "data: rules history screen views shell export diff"
  "rules: history screen views shell export diff"
  "history: screen views shell export diff"
  "screen: data history views shell export diff"
  "views: history shell export diff"
  "shell: export diff"
  "export: screen views shell diff"
  "diff: screen views shell"
)

failures=0
for row in "${forbidden[@]}"; do
  folder="${row%%:*}"
  read -r -a never <<<"${row#*:}"
  [[ -d "src/$folder" ]] || continue
  pattern="$(IFS='|' && echo "${never[*]}")"
  if grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($pattern)/" "src/$folder"; then
    echo "FAIL: src/$folder includes one of: ${never[*]}" >&2
    failures=$((failures + 1))
  fi
done

curses="$(grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(n?curses[^>]*|term)\.h>|<ncursesw?/' src |
  grep -vE '^src/screen/terminal[^/]*\.cpp$' || true)"
if [[ -n "$curses" ]]; then
  echo "FAIL: curses outside the terminal files of src/screen/:" $curses >&2
  failures=$((failures + 1))
fi
((failures == 0))
