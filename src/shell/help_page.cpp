#include "shell/help_page.hpp"

#include "screen/keyboard.hpp"
#include "shell/key_reference.hpp"
#include "shell/program_pages.hpp"
#include "views/help_view.hpp"

namespace quellmar {
namespace {

void openHelp(const ViewContext&, BrowseState&, BrowsePages& pages) {
  pages.helpState = {};
}

void drawHelp(const PageDrawing& drawing) {
  drawHelpPage(*drawing.wholeTerminal, helpLines(), drawing.pages.helpState.page);
}

// What the help's keys act on: the page shown, and the size it is drawn at.
struct HelpKeyTarget {
  HelpPageState& help;
  std::size_t pageCount;
};

KeyAnswer pageBefore(HelpKeyTarget& target) {
  if (target.help.page > 0) --target.help.page;
  return KeyAnswer::handled;
}
KeyAnswer pageAfter(HelpKeyTarget& target) {
  if (target.help.page + 1 < target.pageCount) ++target.help.page;
  return KeyAnswer::handled;
}

constexpr KeyLine<HelpKeyTarget> helpKeys[] = {
    {{{"PgUp PgDn", "the page before, after"}, "", "", ""},
     {{{{true, scan::pageUp}, pageBefore}, {{true, scan::pageDown}, pageAfter}}}},
};

KeyAnswer answerHelp(const ViewContext&, BrowseState& state, BrowsePages& pages, Key key) {
  HelpKeyTarget target{pages.helpState,
                       helpPageCount(pageGridSize(state.terminalSize), helpLines())};
  // After a resize to fewer screenfuls the last is on show.
  if (target.help.page >= target.pageCount) target.help.page = target.pageCount - 1;
  return answerKey(helpKeys, target, key).value_or(KeyAnswer::close);
}

}  // namespace

// On the help page only: the frame's ? and F1 tell these in the README and the
// manual page.
RegisteredKeyTable helpKeyTable() {
  return {"Help page", "", "", "", listedKeys(helpKeys)};
}

Page helpPage() {
  return Page{.wholeTerminal = true, .open = openHelp, .draw = drawHelp, .answer = answerHelp};
}

}  // namespace quellmar
