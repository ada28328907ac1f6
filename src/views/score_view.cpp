// The Scores page: the table of the eleven races by race number (page 1) and by
// score (page 2), and the point totals of the player's own planets and ships
// (page 3). Names are written as cells, so a control byte in RACE.NM stays a glyph.
#include <initializer_list>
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

// A field of the table: the text right-aligned in `width` columns, whole if wider.
struct Field {
  std::string_view text;
  std::size_t width;
  bool marked = false;  // changed since the older turn: the text in the marked colours
};

// The fields in order with the bar between them, written straight into the cells.
void writeFields(TextScreen& screen, std::initializer_list<Field> fields) {
  constexpr std::string_view blanks = "                    ";
  bool first = true;
  for (const Field& field : fields) {
    if (!first) writeCells(screen, columnBar);
    if (field.text.size() < field.width)
      writeCells(screen, blanks.substr(0, field.width - field.text.size()));
    writeMarked(screen, field.marked, [&] { writeCells(screen, field.text); });
    first = false;
  }
}

void writeHeaderRow(TextScreen& screen) {
  writeFields(screen, {{" Race                ", 21},
                       {"Planets", 7},
                       {"Bases", 6},
                       {"Warships", 8},
                       {"Freighters", 10},
                       {"Score", 7}});
}

void writeRaceRow(const ViewContext& view, std::uint16_t race) {
  TextScreen& screen = view.screen;
  const TurnInfo& info = view.result.turnInfo;
  const ScoreEntry& entry = info.scores[race - 1u];
  setBackground(screen, race == info.player ? 1 : colour::black);
  writeLine(screen);
  writeCells(screen, " ");
  const BoundedText name = raceName(view.reference, race);
  const BoundedText planets = numberText(entry.planets);
  const BoundedText bases = numberText(entry.bases);
  const BoundedText warships = numberText(entry.warships);
  const BoundedText freighters = numberText(entry.freighters);
  const BoundedText score = numberText(raceScore(entry));
  const RecordChanges changes = changesOf(view, scoreChanges, race);
  const auto changed = [&](std::string_view field) { return hasChanged(changes, field); };
  writeFields(screen, {{name, 20},
                       {planets, 7, changed("planets")},
                       {bases, 6, changed("bases")},
                       {warships, 8, changed("warships")},
                       {freighters, 10, changed("freighters")},
                       {score, 7, changed("score")}});
  writeCells(screen, " ");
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

void showScoreView(const ViewContext& view, std::uint16_t pageNumber) {
  TextScreen& screen = view.screen;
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
      return;  // none such: the browse loop never passes one
  }
  setBackground(screen, colour::black);
}

}  // namespace quellmar
