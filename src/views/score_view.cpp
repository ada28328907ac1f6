// The Scores page: the table of the eleven races by race number (page 1) and by
// score (page 2), and the point totals of the player's own planets and ships
// (page 3). Names are written as cells, so a control byte in RACE.NM stays a glyph.
#include <string>

#include "rules/score_table.hpp"
#include "rules/text.hpp"
#include "views/view_text.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

constexpr const char* columnBar = " \xB3 ";

BoundedText numberIn(std::int64_t value, std::size_t width) {
  return rightAligned(numberText(value), width);
}

void writeHeaderRow(TextScreen& screen) {
  writeCells(screen, BoundedText(" Race                ") + columnBar + "Planets" + columnBar +
                         rightAligned("Bases", 6) + columnBar + "Warships" + columnBar +
                         "Freighters" + columnBar + rightAligned("Score", 7));
}

void writeRaceRow(const ViewContext& view, std::uint16_t race) {
  TextScreen& screen = view.screen;
  const TurnInfo& info = view.result.turnInfo;
  const ScoreEntry& entry = info.scores[race - 1u];
  setBackground(screen, race == info.player ? 1 : colour::black);
  writeLine(screen);
  writeCells(screen, BoundedText(" ") + rightAligned(raceName(view.reference, race), 20) +
                         columnBar + numberIn(entry.planets, 7) + columnBar +
                         numberIn(entry.bases, 6) + columnBar + numberIn(entry.warships, 8) +
                         columnBar + numberIn(entry.freighters, 10) + columnBar +
                         numberIn(raceScore(entry), 7) + " ");
}

void writeTotalsPage(const ViewContext& view) {
  TextScreen& screen = view.screen;
  const PointTotals totals = pointTotals(view.result, view.reference);
  const BoundedText lines[] = {
      BoundedText("Race:      ") + raceName(view.reference, view.result.turnInfo.player),
      "",
      BoundedText("Planets:   ") + numberIn(totals.planets, 6),
      BoundedText("Freightes: ") + numberIn(totals.freighters, 6),
      BoundedText("Warships:  ") + numberIn(totals.warships, 6) + " (wihtout mines)",
  };
  for (const BoundedText& line : lines) {
    writeCells(screen, line);
    writeLine(screen);
  }
}

}  // namespace

void showScoreView(const ViewContext& view, std::uint16_t& pageNumber) {
  TextScreen& screen = view.screen;
  if (pageNumber > 3) pageNumber = 3;
  switch (pageNumber) {
    case 1:
      writeRecordName(screen, "sorted by race id");
      writeHeaderRow(screen);
      for (std::uint16_t race = 1; race <= raceCount; ++race) writeRaceRow(view, race);
      break;
    case 2:
      writeRecordName(screen, "sorted by score");
      writeHeaderRow(screen);
      for (std::uint16_t race : scoreRanking(view.result.turnInfo)) writeRaceRow(view, race);
      break;
    case 3:
      writeRecordName(screen, "ptScores");
      writeTotalsPage(view);
      break;
    default:
      return;  // 0: the browse loop never passes it
  }
  setBackground(screen, colour::black);
}

}  // namespace quellmar
