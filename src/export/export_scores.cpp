// The score table of all races and the player's own point totals.
#include "export/export_sections.hpp"

namespace quellmar {

template <typename Sink>
void writeScoreRow(Sink& sink, const ExportContext& turn, std::uint32_t race) {
  const TurnInfo& info = turn.result.turnInfo;
  const ScoreEntry& row = info.scores[race - 1];
  openObject(sink, {});
  putNumber(sink, "race", race);
  putText(sink, "name", raceNameText(turn.reference, race));
  putFlag(sink, "isPlayer", race == info.player);
  putNumber(sink, "planets", row.planets);
  putNumber(sink, "bases", row.bases);
  putNumber(sink, "warships", row.warships);
  putNumber(sink, "freighters", row.freighters);
  closeObject(sink);
}

void writeScores(JsonSink& sink, const ExportContext& turn) {
  openObject(sink, "scores");
  openList(sink, "races");
  for (std::uint32_t race = 1; race <= raceCount; ++race) writeScoreRow(sink, turn, race);
  closeList(sink);
  closeObject(sink);
}

template void writeScoreRow(JsonSink&, const ExportContext&, std::uint32_t);
template void writeScoreRow(CsvSink&, const ExportContext&, std::uint32_t);

}  // namespace quellmar
