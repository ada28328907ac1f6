// One record through the kept turns, as H shows it: a row per kept turn, newest
// first, with the record's values as its section's list shows them and, per value,
// whether it changed since the row below (the turn before), by the one comparison.
// Ships and targets are matched by ID, planets and starbases by planet ID, by the
// rules the marks and quellmar-diff match by: a ship or target ID taken by another
// hull starts a new history, so the rows end there, and of several records of one
// ID the n-th in file order is followed as the n-th in every turn.
// A turn in the history that lacks the record has a row without values.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/turn_steps.hpp"
#include "views/record_history_view.hpp"
#include "views/view_context.hpp"

namespace quellmar {

// The history of record `record` (from 1) of `section` in the turn `view` shows;
// with no kept turns, its one row.
RecordHistory recordHistory(const ViewContext& view, const TurnSteps* steps, int section,
                            std::uint16_t record);

// The history of the target of ID `id` and hull `hull`, which the shown turn may
// lack (a target last seen in a kept turn before it).
RecordHistory targetHistory(const ViewContext& view, const TurnSteps* steps, std::uint16_t id,
                            std::uint16_t hull);

}  // namespace quellmar
