// H in the frame: the current ship's, planet's, starbase's or target's history on
// the whole terminal (record_history.hpp), a kept turn a row. Up, Down, PgUp,
// PgDn, Home and End move the cursor row; Enter shows that turn in the frame with
// that record, as < and > would step to it; Esc, H and q close it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/key_table.hpp"
#include "shell/page.hpp"
#include "views/record_history_view.hpp"

namespace quellmar {

struct RecordHistoryPageState {
  RecordHistory history;
  std::size_t top = 0;
  std::size_t cursor = 0;
};

Page recordHistoryPage();

// Opens the page on the frame's record; nothing in a section without histories.
void openRecordHistory(const ViewContext& view, BrowseState& state, BrowsePages& pages);

// Opens the page on the target of `id` and `hull`, which the frame may have no
// record of in the turn on show.
void openTargetHistory(const ViewContext& view, BrowseState& state, BrowsePages& pages,
                       std::uint16_t id, std::uint16_t hull);

RegisteredKeyTable recordHistoryKeyTable();

}  // namespace quellmar
