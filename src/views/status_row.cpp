/*
 * Puts text on the status row; the two row writers pad theirs with blanks, so older text beneath
 * is overwritten.
 */
#include "views/status_row.hpp"

#include <string>

namespace quellmar {

void putStatusText(TextScreen& screen, std::string_view text, int column, int foreground,
                   int background) {
  putText(screen, text, column, statusRow, foreground, background);
}

void resetStatusRow(TextScreen& screen) {
  putStatusText(screen, " [Esc] Exit" + std::string(33, ' '), 1);
}

void fillStatusRow(TextScreen& screen, std::string_view text) {
  // The leading blank takes one column, hence the cut at screenColumns - 1.
  std::string row = " " + std::string(text.substr(0, screenColumns - 1));
  row.resize(screenColumns, ' ');
  putStatusText(screen, row, 1);
}

}  // namespace quellmar
