#include "shell/help_page.hpp"

#include "shell/key_reference.hpp"
#include "views/help_page.hpp"

namespace quellmar {
namespace {

void drawHelp(const PageDrawing& drawing) {
  drawHelpPage(*drawing.wholeTerminal, helpLines());
}

}  // namespace

Page helpPage() {
  return Page{.wholeTerminal = true, .draw = drawHelp, .answer = closeUsingTheKey};
}

}  // namespace quellmar
