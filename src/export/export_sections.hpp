// One object per record of each section: the raw fields under the names of the
// record structs, then the values the viewer shows beside them. Written into a
// JsonSink (the whole turn) or a CsvSink (one row of a section).
#pragma once

#include "export/export_fields.hpp"

namespace quellmar {

template <typename Sink>
void writeShip(Sink& sink, const ExportContext& turn, const ShipRecord& ship);
template <typename Sink>
void writeTarget(Sink& sink, const ExportContext& turn, const TargetRecord& target);
template <typename Sink>
void writePlanet(Sink& sink, const ExportContext& turn, const PlanetRecord& planet);
template <typename Sink>
void writeStarbase(Sink& sink, const ExportContext& turn, const StarbaseRecord& base);
// One race's row of the score table (race 1 to 11).
template <typename Sink>
void writeScoreRow(Sink& sink, const ExportContext& turn, std::uint32_t race);

void writeMessage(JsonSink& sink, const ExportContext& turn, const MessageEntry& message);
void writeCombat(JsonSink& sink, const ExportContext& turn, const CombatRecord& combat);
// One row (CSV or database) of message or combat record `number` (from 1): its
// number, its own fields, and its lines joined by line feeds, or both sides' name,
// owner, kind and weapons.
template <typename Sink>
void writeMessageRow(Sink& sink, const ExportContext& turn, const MessageEntry& message,
                     std::size_t number);
template <typename Sink>
void writeCombatRow(Sink& sink, const ExportContext& turn, const CombatRecord& combat,
                    std::size_t number);
// The race rows, and `ptScores`: the player's three point totals.
void writeScores(JsonSink& sink, const ExportContext& turn);

}  // namespace quellmar
