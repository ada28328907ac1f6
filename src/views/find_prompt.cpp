/*
 * Both functions cut the text to findTextLimit and rewrite the status row; only the prompt also
 * places and shows the cursor.
 */
#include "views/find_prompt.hpp"

#include <string>

#include "views/status_row.hpp"
#include "views/view_text.hpp"

namespace quellmar {
void drawFindPrompt(TextScreen& screen, std::string_view typed) {
  const std::string_view kept = typed.substr(0, findTextLimit);
  fillStatusRow(screen, std::string("Find: ") + std::string(kept));
  // "Find: " fills columns 2 to 7, so empty text puts the cursor at 8.
  screen.cursorX = 8 + static_cast<int>(kept.size());
  screen.cursorY = statusRow;
  showCursor(screen);
}

void drawNotFound(TextScreen& screen, std::string_view typed) {
  fillStatusRow(screen, std::string("Not found: ") + std::string(typed.substr(0, findTextLimit)));
}

}  // namespace quellmar
