// One JSON object per record of each section: the raw fields under the names of
// the record structs, then the values the viewer shows beside them.
#pragma once

#include "export/export_fields.hpp"

namespace quellmar {

Json shipJson(const ExportContext& turn, const ShipRecord& ship);
Json targetJson(const ExportContext& turn, const TargetRecord& target);
Json planetJson(const ExportContext& turn, const PlanetRecord& planet);
Json starbaseJson(const ExportContext& turn, const StarbaseRecord& base);
Json messageJson(const ExportContext& turn, const MessageEntry& message);
Json combatJson(const ExportContext& turn, const CombatRecord& combat);
// The race rows with score and rank; `ptScores`, the player's three point totals.
Json scoresJson(const ExportContext& turn);

}  // namespace quellmar
