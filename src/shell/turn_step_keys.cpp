/*
 * Moves the frame to a neighbouring kept turn: the key handlers work out an index from
 * `steps->shown`, and showKeptTurn takes the step, then redraws the frame or opens the notice
 * page. The notice has no text of its own; it draws what `steps->failure` holds, so that string
 * must be set before the page opens.
 */
#include "shell/turn_step_keys.hpp"

#include "shell/program_pages.hpp"
#include "shell/summary_frame.hpp"
#include "shell/turn_steps.hpp"
#include "views/status_row.hpp"

namespace quellmar {
namespace {

void drawNotice(const PageDrawing& drawing) {
  if (drawing.pages.steps != nullptr)
    fillStatusRow(drawing.view.screen, drawing.pages.steps->failure);
}

}  // namespace

bool showKeptTurn(const ViewContext& view, BrowseState& state, BrowsePages& pages,
                  std::size_t index) {
  TurnSteps* steps = pages.steps;
  if (steps == nullptr || index >= steps->turns.size()) return false;
  // stepTo leaves its reason in `failure`. Once it succeeds, the turn `view` refers to may have
  // been let go, so the frame is drawn from shownView instead.
  if (!stepTo(*steps, index, state)) {
    openPage(view, state, pages, pages.turnNotice);
    return false;
  }
  // The player line and the counts are the new turn's.
  drawSummaryFrame(shownView(view, steps));
  return true;
}

void turnBefore(const ViewContext& view, BrowseState& state, BrowsePages& pages) {
  TurnSteps* steps = pages.steps;
  if (steps == nullptr) return;
  if (steps->shown > 0) {
    showKeptTurn(view, state, pages, steps->shown - 1);
  } else if (!steps->beforeFirst.empty()) {
    steps->failure = steps->beforeFirst;
    openPage(view, state, pages, pages.turnNotice);
  }
}

void turnAfter(const ViewContext& view, BrowseState& state, BrowsePages& pages) {
  // On the last turn this index equals `turns.size()`, which showKeptTurn refuses without a
  // notice.
  if (pages.steps != nullptr) showKeptTurn(view, state, pages, pages.steps->shown + 1);
}

Page turnNoticePage() {
  return Page{.draw = drawNotice, .answer = closeAndPassTheKey};
}

}  // namespace quellmar
