// The score table of all races, with each race's score and its rank as the table
// sorted by score ranks it, and the player's own point totals.
#include <algorithm>

#include "export/export_sections.hpp"
#include "rules/score_table.hpp"

namespace quellmar {

// Expects race from 1 to raceCount, as race - 1 is the index into the scores; 0 would wrap round
// to a huge index.
template <typename Sink>
void writeScoreRow(Sink& sink, const ExportContext& turn, std::uint32_t race) {
  const TurnInfo& info = turn.result.turnInfo;
  const ScoreEntry& row = info.scores[race - 1];
  const auto ranking = scoreRanking(info);
  // The ranking holds race numbers, best place first, so the rank is the position found plus 1:
  // race 7 at index 2 has rank 3.
  const auto place = std::find(ranking.begin(), ranking.end(), race);
  openObject(sink, {});
  putNumber(sink, "race", race);
  putText(sink, "name", raceNameText(turn.reference, race));
  putFlag(sink, "isPlayer", race == info.player);
  putListedFields(sink, row);
  putComputedFields(sink, scoreComputedFields(), row, computeContext(turn));
  putNumber(sink, "rank", place - ranking.begin() + 1);
  closeObject(sink);
}

void writeScores(JsonSink& sink, const ExportContext& turn) {
  openObject(sink, "scores");
  openList(sink, "races");
  for (std::uint32_t race = 1; race <= raceCount; ++race) writeScoreRow(sink, turn, race);
  closeList(sink);
  // Computed from the whole turn, not from the score rows, so the totals are written once, beside
  // the list of races.
  const PointTotals totals = pointTotals(turn.result, turn.reference);
  openObject(sink, "ptScores");
  putNumber(sink, "planets", totals.planets);
  putNumber(sink, "freighters", totals.freighters);
  putNumber(sink, "warships", totals.warships);
  closeObject(sink);
  closeObject(sink);
}

// The template's body is in this file only, so a sink type used elsewhere needs its line here, or
// the program does not link.
template void writeScoreRow(JsonSink&, const ExportContext&, std::uint32_t);
template void writeScoreRow(CsvSink&, const ExportContext&, std::uint32_t);
template void writeScoreRow(RowSink&, const ExportContext&, std::uint32_t);

}  // namespace quellmar
