#include "views/help_page.hpp"

#include <array>
#include <string>

#include "views/chart_keys.hpp"
#include "views/view_text.hpp"

namespace quellmar {
namespace {

// A key list grows here; the page test checks that every line still fits.
constexpr HelpLine frameLines[] = {
    {"Summary frame", ""},
    {"\x18 \x19  k j", "the section above, below"},
    {"\x1B \x1A  h l", "the record before, after"},
    {"Home End", "the first, the last record"},
    {"PgUp PgDn", "a message a line up, down"},
    {"S s", "a base's storage, any key"},
    {"/", "find a name, ID or text"},
    {"n N", "the next, previous match"},
    {"D d", "what changed, needs a look"},
    {"? F1", "this page; any key closes"},
    {"Esc q", "end Quellmar"},
    {"Ctrl-C", "end at once (exit 255)"},
    {"Find prompt", ""},
    {"Enter", "find what is typed"},
    {"Backspace", "delete the last character"},
    {"Esc", "close it, find nothing"},
};

// The frame's lines, then those of the pages that keep their own lists.
constexpr auto lines = [] {
  std::array<HelpLine, std::size(frameLines) + std::size(chartKeyLines)> all{};
  std::size_t n = 0;
  for (const HelpLine& line : frameLines) all[n++] = line;
  for (const HelpLine& line : chartKeyLines) all[n++] = line;
  return all;
}();

constexpr int firstRow = 13;
constexpr int lastRow = 24;
constexpr int columnStarts[] = {3, 42};
constexpr int headingColour = colour::lightGreen;

}  // namespace

std::span<const HelpLine> helpLines() {
  return lines;
}

void drawHelpPage(TextScreen& screen) {
  setWindow(screen, 3, 13, 80, 24);
  clearWindow(screen);
  std::size_t half = 0;
  int row = firstRow;
  for (const HelpLine& line : lines) {
    const bool heading = line.what.empty();
    // A heading never stands alone at the foot of a column.
    if (row > lastRow || (heading && row == lastRow)) {
      if (++half == std::size(columnStarts)) return;
      row = firstRow;
    }
    const int column = columnStarts[half];
    if (heading) {
      putText(screen, line.keys, column, row, headingColour, colour::black);
    } else {
      putText(screen, line.keys, column + 1, row, colour::white, colour::black);
      putText(screen, line.what, column + 1 + static_cast<int>(helpKeysWidth), row, colour::green,
              colour::black);
    }
    ++row;
  }
}

}  // namespace quellmar
