#!/usr/bin/env bash
# layer_includes.sh on small planted trees: each include the layers forbid fails the
# check and is named, and each they allow passes.
set -euo pipefail
check="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/layer_includes.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# file under src/, the line it holds, and whether the check passes
cases=(
  'views/page.cpp|#include "shell/browse_loop.hpp"|fails'
  'screen/grid.cpp|#include "data/result_data.hpp"|fails'
  'screen/grid.hpp|#include "views/view_text.hpp"|fails'
  'export/sink.cpp|#include "diff/diff_run.hpp"|fails'
  'data/loader.cpp|#include "rules/text.hpp"|fails'
  'rules/text.cpp|  #  include "export/record_sink.hpp"|fails'
  'diff/run.cpp|#include "views/ship_view.hpp"|fails'
  'shell/main.cpp|#include "export/export_turn.hpp"|fails'
  'views/ship_view.cpp|#include <curses.h>|fails'
  'screen/display.cpp|#include <ncursesw/curses.h>|fails'
  'shell/main.cpp|#include <term.h>|fails'
  'history/open.cpp|#include "export/history_tables.hpp"|fails'
  'rules/text.cpp|#include "history/history_schema.hpp"|fails'
  'views/page.cpp|#include "history/history_open.hpp"|fails'
  'views/page.cpp|#include "screen/text_screen.hpp"|passes'
  'shell/start.cpp|#include "history/history_open.hpp"|passes'
  'export/db.cpp|#include "history/history_schema.hpp"|passes'
  'history/open.cpp|#include "data/load_error.hpp"|passes'
  'screen/terminal_drawing.cpp|#include "rules/code_page.hpp"|passes'
  'diff/run.cpp|#include "export/computed_fields.hpp"|passes'
  'shell/main.cpp|#include "views/ship_view.hpp"|passes'
  'screen/terminal_keys.cpp|#include <curses.h>|passes'
  'rules/text.cpp|// a comment on "shell/" is no include|passes'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  tree="$work/tree"
  rm -rf "$tree" && mkdir -p "$tree/src/$(dirname "$file")"
  echo "$line" >"$tree/src/$file"
  if bash "$check" "$tree" >"$work/out" 2>&1; then got=passes; else got=fails; fi
  if [[ $got != "$expected" ]]; then
    echo "FAIL: src/$file holding '$line' $got the check" >&2
    failures=$((failures + 1))
  elif [[ $got == fails ]] && ! grep -qF "src/$file" "$work/out"; then
    echo "FAIL: the check does not name src/$file: $(cat "$work/out")" >&2
    failures=$((failures + 1))
  fi
done
((failures == 0)) && echo "layer check: ${#cases[@]} cases"
