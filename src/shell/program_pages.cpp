// The program's pages: the seven sections, each drawing the record the cursor
// holds for it, and the storage page over the starbases, closed by the next key,
// which then acts as usual.
#include "shell/browse_loop.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

// Ships and Targets hand the key-waiting check on to their views; the other draw functions in this
// table leave that parameter unnamed because they have no use for it.
void drawShips(const ViewContext& view, const BrowseState& state, const KeyWaiting& keyWaiting) {
  showShipView(view, recordOf(state.cursor, section::ships), keyWaiting);
}
void drawPlanets(const ViewContext& view, const BrowseState& state, const KeyWaiting&) {
  showPlanetView(view, recordOf(state.cursor, section::planets));
}
void drawStarbases(const ViewContext& view, const BrowseState& state, const KeyWaiting&) {
  showStarbaseView(view, recordOf(state.cursor, section::starbases));
}
void drawTargets(const ViewContext& view, const BrowseState& state, const KeyWaiting& keyWaiting) {
  showTargetView(view, recordOf(state.cursor, section::targets), keyWaiting);
}
// A message needs two places from the cursor: which record, and which page within its text.
void drawMessages(const ViewContext& view, const BrowseState& state, const KeyWaiting&) {
  showMessageView(view, recordOf(state.cursor, section::messages), state.cursor.messagePage);
}
void drawCombats(const ViewContext& view, const BrowseState& state, const KeyWaiting&) {
  showCombatView(view, recordOf(state.cursor, section::combats));
}
void drawScores(const ViewContext& view, const BrowseState& state, const KeyWaiting&) {
  showScoreView(view, recordOf(state.cursor, section::scores));
}
// Storage reads the Starbases record, not one of its own, so it shows the same base as the section
// page beneath it.
void drawStorage(const ViewContext& view, const BrowseState& state, const KeyWaiting&) {
  showStorageView(view, recordOf(state.cursor, section::starbases));
}

}  // namespace

// The table is a function-local static: it is built on the first call, and each later call returns
// a reference to that same object. A pointer to one of its pages therefore stays valid for the
// rest of the run.
const BrowsePages& programPages() {
  static const BrowsePages pages{
      {
          Page{drawShips},
          Page{drawPlanets},
          Page{drawStarbases},
          Page{drawTargets},
          Page{drawMessages},
          Page{drawCombats},
          Page{drawScores},
      },
      Page{drawStorage, nullptr, closeAndPassTheKey},
  };
  return pages;
}

}  // namespace quellmar
