/*
 * Draws the summary frame for the turn that `steps` puts on show, then runs the browse loop on the
 * same screen, with one terminal behind both the keyboard and the checked display.
 */
#include "support/program_browse.hpp"

#include <memory>
#include <utility>

#include "screen/text_screen.hpp"
#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"

namespace quellmar::fuzzing {

void browseAsProgram(const LoadedTurn& turn, TurnSteps* steps, SizedTerminal& terminal,
                     const char* target) {
  auto screen = std::make_unique<TextScreen>(browseScreen());
  BrowsePages pages;
  pages.steps = steps;
  const ViewContext view{turn.result, turn.reference, turn.settings, *screen};
  drawSummaryFrame(shownView(view, pages.steps));
  runBrowseLoop(view, sizedKeyboard(terminal), checkedDisplay(terminal, target), std::move(pages));
}

}  // namespace quellmar::fuzzing
