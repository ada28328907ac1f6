// The values the viewer computes from one record and the reference files alone,
// beside its raw fields: one list per record kind, which the export writes, the
// comparison of two turns compares and the pages ask by name, so each is named and
// computed in one place.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "rules/star_chart_index.hpp"

namespace quellmar {

// One value of the type the export gives it: a number, a flag, a UTF-8 text, a list
// of numbers (the storage of a starbase), or null where the export writes null.
using FieldValue =
    std::variant<std::monostate, std::int64_t, bool, std::string, std::vector<std::uint16_t>>;

struct ComputeContext {
  const ReferenceData& reference;
  bool chartLoaded = true;  // false after "ignore": no location texts
  // Finds the same nearest planets as the plain scan, faster, for a program that
  // asks for many points; null: the plain scan.
  const StarChartIndex* chartIndex = nullptr;
};

template <typename Record>
struct ComputedField {
  std::string_view name;         // the export's key
  std::string_view unit;         // empty where the value is a count, a code, a name or a flag
  std::string_view description;  // one line for the manual page's field reference
  FieldValue (*value)(const Record&, const ComputeContext&);
  // Whether the value cannot differ between two records, asked before it is
  // computed; null: the values themselves are compared.
  bool (*sameInputs)(const Record&, const Record&) = nullptr;
};

// missionText, shipPointScore, shipUsedPoints, destinationX, destinationY, location,
// destinationLocation.
std::span<const ComputedField<ShipRecord>> shipComputedFields();
// maxMines, maxFactories, maxDefense, minesExceeded, factoriesExceeded,
// defenseExceeded, planetUsedPoints, planetPointScore, isAlertCode.
std::span<const ComputedField<PlanetRecord>> planetComputedFields();
// location.
std::span<const ComputedField<TargetRecord>> targetComputedFields();
// score.
std::span<const ComputedField<ScoreEntry>> scoreComputedFields();

}  // namespace quellmar
