// Which cells of a section's list differ from the older turn's same record, asked
// of the one comparison by each column's field name, and a column with the number
// of the record's values that differ, to sort by.
#pragma once

#include <span>
#include <vector>

#include "rules/list_columns.hpp"
#include "rules/turn_changes.hpp"

namespace quellmar {

// By row (as in table.rows) and column: whether the cell's value changed.
using ListChangeMarks = std::vector<std::vector<bool>>;

// Adds the "Changed" column to a list of Ships, Planets, Starbases, Targets or
// Scores (a record the older turn lacks counts as "new") and gives its marks; other
// sections (messages, combat) are not compared and get no marks.
// What differs in the record at `position` (from 0) of a section's list, by the
// one comparison; nothing for Messages and VCRs or without an older turn.
RecordChanges listRecordChanges(int section, const TurnChanges& changes, const ResultData& result,
                                const ComputeContext& context, std::size_t position);

// Per column: whether the record's value under the column's field differs.
std::vector<bool> changedColumns(std::span<const ListColumn> columns, const RecordChanges& record);

ListChangeMarks markListChanges(ListTable& table, int section, const TurnChanges& changes,
                                const ResultData& result, const ComputeContext& context);

}  // namespace quellmar
