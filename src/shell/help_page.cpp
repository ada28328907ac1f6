#include "shell/help_page.hpp"

#include "shell/key_reference.hpp"
#include "views/help_page.hpp"

namespace quellmar {
namespace {

void drawHelp(const PageDrawing& drawing) {
  CellGrid& grid = *drawing.wholeTerminal;
  // A terminal too small for the frame is too small for the help: asking for
  // 80 x 25 makes the terminal show the size notice until it is large enough.
  if (grid.size.width < screenColumns || grid.size.height < screenRows) {
    resetGrid(grid, GridSize{});
  }
  drawHelpPage(grid, helpLines());
}

}  // namespace

Page helpPage() {
  return Page{.wholeTerminal = true, .draw = drawHelp, .answer = closeUsingTheKey};
}

}  // namespace quellmar
