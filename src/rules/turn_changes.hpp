// What the pages ask of an older turn: for a record of the new turn, whether the
// old turn lacks it and which of its values differ, asked by field name (the
// export's names) as a value is drawn. The records are matched once, when the
// turns are given; each record's values are compared only when it is asked for,
// through the same field lists and matching as the comparison of two turns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "rules/computed_values.hpp"
#include "rules/turn_diff.hpp"

namespace quellmar {

inline constexpr std::int16_t noOldRecord = -1;

// The position (from 0) of each new record's old self, or noOldRecord.
using OldPositions = std::array<std::int16_t, recordCapacity>;

struct TurnChanges {
  const ResultData* oldTurn = nullptr;  // null: no older turn is given
  OldPositions ships{};
  OldPositions planets{};
  OldPositions starbases{};
  OldPositions targets{};
};

// Both turns must outlive the result.
TurnChanges matchTurns(const ResultData& before, const ResultData& after);

struct RecordChanges {
  bool isNew = false;               // the old turn lacks the record (a target: did not see it)
  std::vector<FieldChange> values;  // every value that differs, raw fields first
};

// Nothing is new and nothing changed without an older turn. `position` is the
// record's position (from 0) in the new turn.
RecordChanges shipChanges(const TurnChanges& changes, const ResultData& after,
                          const ComputeContext& context, std::size_t position);
RecordChanges planetChanges(const TurnChanges& changes, const ResultData& after,
                            const ComputeContext& context, std::size_t position);
RecordChanges starbaseChanges(const TurnChanges& changes, const ResultData& after,
                              const ComputeContext& context, std::size_t position);
RecordChanges targetChanges(const TurnChanges& changes, const ResultData& after,
                            const ComputeContext& context, std::size_t position);
// The score row of race 1 to 11.
RecordChanges scoreChanges(const TurnChanges& changes, const ResultData& after,
                           const ComputeContext& context, std::uint32_t race);

// Whether the value of `field` differs from the old turn's.
bool hasChanged(const RecordChanges& record, std::string_view field);
// How many values of the record differ.
std::size_t changedCount(const RecordChanges& record);

}  // namespace quellmar
