/*
 * Sets a section's list beside the older turn by asking the comparison for each row's record.
 * askerOf picks the comparison function of the section, listRecordChanges calls it, and
 * changedColumns turns its answer into one mark per column. markListChanges does this for a whole
 * table and appends the count column to it.
 */
#include "rules/list_changes.hpp"

namespace quellmar {
namespace {

using AskChanges = RecordChanges (*)(const TurnChanges&, const ResultData&, const ComputeContext&,
                                     std::size_t);

// The score comparison takes a race number from 1, not a position, so row 0 asks for race 1.
RecordChanges scoreRowChanges(const TurnChanges& changes, const ResultData& result,
                              const ComputeContext& context, std::size_t position) {
  return scoreChanges(changes, result, context, static_cast<std::uint32_t>(position + 1));
}

AskChanges askerOf(int section) {
  switch (section) {
    case section::ships:
      return shipChanges;
    case section::planets:
      return planetChanges;
    case section::starbases:
      return starbaseChanges;
    case section::targets:
      return targetChanges;
    case section::scores:
      return scoreRowChanges;
    default:
      return nullptr;
  }
}

}  // namespace

RecordChanges listRecordChanges(int section, const TurnChanges& changes, const ResultData& result,
                                const ComputeContext& context, std::size_t position) {
  const AskChanges ask = askerOf(section);
  if (ask == nullptr || changes.oldTurn == nullptr) return {};
  return ask(changes, result, context, position);
}

// A column without a field name stays unmarked, whatever its cell shows.
std::vector<bool> changedColumns(std::span<const ListColumn> columns, const RecordChanges& record) {
  std::vector<bool> marks(columns.size(), false);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const std::string_view field = columns[c].field;
    marks[c] = !field.empty() && hasChanged(record, field);
  }
  return marks;
}

// A row's index is taken as its record's position, so the table must still hold the section's
// whole list in its first order.
ListChangeMarks markListChanges(ListTable& table, int section, const TurnChanges& changes,
                                const ResultData& result, const ComputeContext& context) {
  if (askerOf(section) == nullptr || changes.oldTurn == nullptr) return {};
  ListChangeMarks marks;
  marks.reserve(table.rows.size());
  for (std::size_t position = 0; position < table.rows.size(); ++position) {
    const RecordChanges record = listRecordChanges(section, changes, result, context, position);
    std::vector<bool>& row = marks.emplace_back(changedColumns(table.columns, record));
    const auto count = static_cast<std::int64_t>(changedCount(record));
    ListCell cell =
        record.isNew ? ListCell{"new", std::nullopt} : ListCell{std::to_string(count), count};
    row.push_back(record.isNew || count > 0);
    table.rows[position].cells.push_back(std::move(cell));
  }
  // Added only after the loop: changedColumns sizes each row by table.columns, and the mark for
  // this column is pushed separately. Ten columns thus give eleven marks.
  table.columns.push_back({"Changed", {}});
  return marks;
}

}  // namespace quellmar
