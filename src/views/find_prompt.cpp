#include "views/find_prompt.hpp"

#include <string>

#include "views/view_text.hpp"

namespace quellmar {
namespace {

constexpr int statusRow = 25;

// The whole row in the bar's colours with `text` from column 2; cells, so a typed
// byte is shown, never obeyed.
void fillStatusRow(TextScreen& screen, std::string_view text) {
  std::string row = " " + std::string(text.substr(0, screenColumns - 1));
  row.resize(screenColumns, ' ');
  putText(screen, row, 1, statusRow, colour::white, colour::green);
}

}  // namespace

void drawFindPrompt(TextScreen& screen, std::string_view typed) {
  const std::string_view kept = typed.substr(0, findTextLimit);
  fillStatusRow(screen, std::string("Find: ") + std::string(kept));
  screen.cursorX = 8 + static_cast<int>(kept.size());
  screen.cursorY = statusRow;
  showCursor(screen);
}

void drawNotFound(TextScreen& screen, std::string_view typed) {
  fillStatusRow(screen, std::string("Not found: ") + std::string(typed.substr(0, findTextLimit)));
}

}  // namespace quellmar
