#include "shell/score_race_page.hpp"

#include <memory>
#include <string>

#include "rules/text.hpp"
#include "screen/keyboard.hpp"
#include "shell/program_pages.hpp"
#include "views/score_race_view.hpp"

namespace quellmar {
namespace {

RaceTurn raceTurnOf(const TurnInfo& info) {
  return RaceTurn{info.turn, info.scores};
}

// Every turn at hand: each kept turn (the two of --since among them) read without
// changing the one on show, a turn that cannot be read left out, once a run; else
// the one.
void openScoreRace(const ViewContext& view, BrowseState&, BrowsePages& pages) {
  ScoreRaceState& race = pages.scoreRaceState;
  if (pages.steps != nullptr && race.readFrom == pages.steps && !race.turns.empty()) return;
  race.turns.clear();
  race.readFrom = pages.steps;
  if (pages.steps != nullptr) {
    std::unique_ptr<ResultData> scratch;
    std::string failure;
    const auto together = readingTogether(*pages.steps);
    for (std::size_t index = 0; index < keptTurnCount(*pages.steps); ++index) {
      // The scores are in the turn information: nothing else of the turn is read.
      if (const ResultData* turn =
              peekTurn(*pages.steps, index, scratch, failure, sectionBit(table_entry::turnInfo))) {
        race.turns.push_back(raceTurnOf(turn->turnInfo));
      }
    }
  }
  if (race.turns.empty()) race.turns.push_back(raceTurnOf(view.result.turnInfo));
}

void drawScoreRacePage(const PageDrawing& drawing) {
  const ScoreRaceState& race = drawing.pages.scoreRaceState;
  ScoreRaceView shown{race.turns,
                      race.quantity,
                      drawing.view.result.turnInfo.player,
                      {},
                      drawing.state.plainGlyphs};
  for (std::size_t r = 0; r < raceCount; ++r) {
    shown.names[r] = std::string(
        trimName(raceName(drawing.view.reference, static_cast<std::uint32_t>(r + 1))).view());
  }
  drawScoreRace(*drawing.wholeTerminal, shown);
}

KeyAnswer quantityBefore(ScoreRaceState& race) {
  const auto at = static_cast<std::size_t>(race.quantity);
  race.quantity = static_cast<RaceQuantity>((at + raceQuantityCount - 1) % raceQuantityCount);
  return KeyAnswer::handled;
}
KeyAnswer quantityAfter(ScoreRaceState& race) {
  const auto at = static_cast<std::size_t>(race.quantity);
  race.quantity = static_cast<RaceQuantity>((at + 1) % raceQuantityCount);
  return KeyAnswer::handled;
}
KeyAnswer closeScoreRace(ScoreRaceState&) {
  return KeyAnswer::close;
}

constexpr KeyLine<ScoreRaceState> scoreRaceKeys[] = {
    {{{"\x1B \x1A  h l", "score, planets, bases, ..."},
      "Left, Right (h, l)",
      "what is plotted: score, planets, bases, warships, freighters, round",
      "Plot the score, the planets, the bases, the warships or the freighters, round."},
     {{{{true, scan::left}, quantityBefore},
       {{false, 'h'}, quantityBefore},
       {{true, scan::right}, quantityAfter},
       {{false, 'l'}, quantityAfter}}}},
    {{{"Esc G q", "close, back to the frame"},
      "Esc, G, g, q",
      "closes the page; the frame is back as it was",
      "Close the page; the frame comes back as it was."},
     {{{{false, escapeKey}, closeScoreRace},
       {{false, 'G'}, closeScoreRace},
       {{false, 'g'}, closeScoreRace},
       {{false, 'q'}, closeScoreRace}}}},
};

// Every other key does nothing here.
KeyAnswer answerScoreRace(const ViewContext&, BrowseState&, BrowsePages& pages, Key key) {
  return answerKey(scoreRaceKeys, pages.scoreRaceState, key).value_or(KeyAnswer::handled);
}

}  // namespace

// On the help page only: the frame's G line tells these keys in the README and
// the manual page.
RegisteredKeyTable scoreRaceKeyTable() {
  return {"Score race", "", "Keys on the score race",
          ".PP\nAny other key does nothing on the score race.\n", listedKeys(scoreRaceKeys)};
}

Page scoreRacePage() {
  return Page{.wholeTerminal = true,
              .open = openScoreRace,
              .draw = drawScoreRacePage,
              .answer = answerScoreRace};
}

}  // namespace quellmar
