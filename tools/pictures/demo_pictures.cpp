#include "pictures/demo_pictures.hpp"

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "data/startup_settings.hpp"
#include "pictures/svg_picture.hpp"
#include "screen/grid_text.hpp"
#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "shell/turn_steps.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/turn_pair.hpp"
#include "views/view_context.hpp"

namespace quellmar::pictures {
namespace {

// Which of the demo's turns the viewer has: the first alone; the second marked
// against the first, as "quellmar --since turn1.rst turn2.rst" shows it; or all
// five kept, the last shown.
enum class Turns { first, since, allFive };

// What the terminal showed when the keys ran out. Then Esc, as often as the pages
// need to close and the loop to end; nothing is presented after the last key.
CellGrid shownAfter(const std::vector<std::uint8_t>& keys, GridSize terminal,
                    Turns turns = Turns::first) {
  const builder::DemoGame demo = builder::makeDemoGame();
  std::vector<std::unique_ptr<ResultData>> kept;
  kept.push_back(std::make_unique<ResultData>(*demo.result));
  kept.push_back(builder::makeNextDemoTurn(*demo.result));
  while (turns == Turns::allFive && kept.size() < 5) {
    kept.push_back(builder::makeFollowingDemoTurn(*kept.back()));
  }
  const ResultData& shownTurn = turns == Turns::first ? *demo.result : *kept.back();
  StartupSettings settings;
  settings.rstFileName = turns == Turns::first   ? "turn1.rst"
                         : turns == Turns::since ? "turn2.rst"
                                                 : "turn5.rst";
  TextScreen screen = browseScreen();
  const ViewContext view{shownTurn, *demo.reference, settings, screen};
  BrowsePages pages;
  TurnSteps steps;
  if (turns == Turns::since) {
    steps = sinceSteps(std::make_unique<ResultData>(*demo.result), shownTurn);
    pages.steps = &steps;
  } else if (turns == Turns::allFive) {
    for (const auto& turn : kept) {
      steps.turns.push_back({turn->turnInfo.turn, turn.get(), nullptr, true});
    }
    showTurn(steps, kept.size() - 1);
    pages.steps = &steps;
  }

  std::deque<std::uint8_t> queue(keys.begin(), keys.end());
  bool keysTaken = false;
  CellGrid shown;
  // Never a key waiting: every page is drawn whole, as after a pause of the player.
  const Keyboard keyboard{[&]() -> std::uint8_t {
                            if (queue.empty()) {
                              keysTaken = true;
                              return escapeKey;
                            }
                            const std::uint8_t key = queue.front();
                            queue.pop_front();
                            return key;
                          },
                          [] { return false; }};
  const Display display{[&](const CellFrame& frame) {
                          if (keysTaken) return;
                          shown.size = frame.size;
                          const std::size_t count =
                              static_cast<std::size_t>(frame.size.width * frame.size.height);
                          shown.cells.assign(frame.cells, frame.cells + count);
                        },
                        [terminal] { return terminal; }};
  drawSummaryFrame(shownView(view, pages.steps));
  runBrowseLoop(view, keyboard, display, std::move(pages));
  return shown;
}

void pressScan(std::vector<std::uint8_t>& keys, std::uint8_t scanCode, int times) {
  // Two push_backs: gcc 12 at -O3 takes inserting a braced pair for an overflow.
  for (int i = 0; i < times; ++i) {
    keys.push_back(0);
    keys.push_back(scanCode);
  }
}

}  // namespace

std::vector<Picture> demoPictures() {
  // The chart opened on the first ship with its reach rings and the threats shown,
  // the cursor moved five columns east and two rows south, so that the bottom row
  // tells the distance and the turns.
  std::vector<std::uint8_t> chartKeys{'C', 'R', 'T'};
  pressScan(chartKeys, scan::right, 5);
  pressScan(chartKeys, scan::down, 2);
  const CellGrid frame = shownAfter({}, GridSize{80, 25});
  const CellGrid chart = shownAfter(chartKeys, GridSize{100, 30});
  // The second turn's planet Fenmarka: its colonists, mines and maxima grew.
  std::vector<std::uint8_t> sinceKeys;
  pressScan(sinceKeys, scan::down, 1);
  const CellGrid since = shownAfter(sinceKeys, GridSize{80, 25}, Turns::since);
  // The fifth turn's chart at 8 light years a column with the history overlay:
  // the own ships' tracks since the first turn, and the cursor on Salt Widow,
  // last seen in the first.
  std::vector<std::uint8_t> historyKeys{'C', 0, scan::pageDown, 'H'};
  pressScan(historyKeys, scan::right, 5);
  pressScan(historyKeys, scan::down, 7);
  const CellGrid history = shownAfter(historyKeys, GridSize{100, 30}, Turns::allFive);
  // The score race over the demo's five turns.
  const CellGrid race = shownAfter({'G'}, GridSize{100, 30}, Turns::allFive);
  return {{"frame.svg", svgPicture(frameOf(frame))},
          {"chart.svg", svgPicture(frameOf(chart))},
          {"since.svg", svgPicture(frameOf(since))},
          {"chart-history.svg", svgPicture(frameOf(history))},
          {"score-race.svg", svgPicture(frameOf(race))}};
}

}  // namespace quellmar::pictures
