#include "shell/help_page.hpp"

#include "views/help_page.hpp"
#include "views/view_text.hpp"

namespace quellmar {
namespace {

// The help is no record: the section's name box and point values give way to it.
void drawHelp(const PageDrawing& drawing) {
  TextScreen& screen = drawing.view.screen;
  clearRecordName(screen);
  clearPointValues(screen);
  drawHelpPage(screen);
}

}  // namespace

Page helpPage() {
  return Page{.draw = drawHelp, .answer = closeUsingTheKey};
}

}  // namespace quellmar
