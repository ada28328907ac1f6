/*
 * Draws a page of report lines between a title row and a key row, straight into the grid's cells.
 * drawReportView hands each line to drawLine, which gets its base colours from lineColours by how
 * the line begins and gives the toned spans their own. The scroll position and cursor come in with
 * each call.
 */
#include "views/report_view.hpp"

#include <algorithm>
#include <string>

#include "rules/cp437.hpp"
#include "rules/turn_report.hpp"
#include "screen/colours.hpp"
#include "screen/grid_text.hpp"

namespace quellmar {

namespace {

constexpr std::uint8_t titleColours = attributeOf(colour::white, colour::green);
constexpr std::uint8_t textColours = attributeOf(colour::green, colour::black);
constexpr std::uint8_t headingColours = attributeOf(colour::yellow, colour::black);
constexpr std::uint8_t sectionColours = attributeOf(colour::white, colour::black);

std::uint8_t lineColours(const ReportLine& line) {
  if (line.text.empty() || line.text[0] == ' ') return textColours;
  // The page's two parts, then the sections of the changes.
  const bool part = line.text == needsALookTitle || line.text.starts_with("Changes since");
  return part ? headingColours : sectionColours;
}

// The line's parts one after the other, each in its tone's colour, the cursor's
// line on red.
void drawLine(CellGrid& grid, const ReportLine& line, int row, bool underCursor) {
  const std::uint8_t base = lineColours(line);
  const auto colours = [&](std::uint8_t attribute) {
    // Keeps the foreground in the low four bits and swaps the background for red, so green on
    // black becomes green on red.
    return underCursor ? static_cast<std::uint8_t>((attribute & 0x0F) | (colour::red << 4))
                       : attribute;
  };
  if (underCursor)
    putGridText(grid, std::string(static_cast<std::size_t>(grid.size.width), ' '), 1, row,
                colours(base));
  int column = 2;
  std::size_t at = 0;
  // Offsets count UTF-8 bytes, but the column moves by the converted text, since a two-byte letter
  // fills one cell.
  const auto put = [&](std::size_t start, std::size_t length, std::uint8_t attribute) {
    const std::string shown = cp437FromUtf8(std::string_view(line.text).substr(start, length));
    putGridText(grid, shown, column, row, colours(attribute));
    column += static_cast<int>(shown.size());
  };
  // On the red bar a loss is yellow, which stays readable there.
  const int loss = underCursor ? colour::yellow : colour::lightRed;
  // Spans must come in order without overlap, as `at` is where the last one ended: a span at 8 of
  // length 3 in a 20-byte line gives bytes 0-7, 8-10 and 11-19.
  for (const ToneSpan& span : line.tones) {
    put(at, span.start - at, base);
    put(span.start, span.length,
        attributeOf(span.tone == Tone::gain ? colour::lightGreen : loss, colour::black));
    at = span.start + span.length;
  }
  put(at, line.text.size() - at, base);
}

}  // namespace

int reportRowsShown(const CellGrid& grid) {
  return std::max(grid.size.height - 2, 1);
}

void drawReportView(CellGrid& grid, const std::vector<ReportLine>& shown, std::size_t top,
                    std::size_t cursor) {
  const int width = grid.size.width;
  const std::string blankRow(static_cast<std::size_t>(width), ' ');
  putGridText(grid, blankRow, 1, 1, titleColours);
  const std::string title = "- Quellmar 1.0 -  Turn report";
  putGridText(grid, title, std::max(1, (width - static_cast<int>(title.size())) / 2 + 1), 1,
              titleColours);
  for (int row = 2; row < grid.size.height; ++row) {
    const auto index = static_cast<std::size_t>(row - 2);
    // `shown` already begins at `top`, which here only turns the index into a line number to
    // compare with the cursor. Rows past the last line are left untouched.
    if (index < shown.size()) drawLine(grid, shown[index], row, top + index == cursor);
  }
  putGridText(grid, blankRow, 1, grid.size.height, titleColours);
  putGridText(grid,
              " [\x18] [\x19] [PgUp] [PgDn] [Pos1] [End]  [Enter] show the record  [Esc] back", 1,
              grid.size.height, titleColours);
}

}  // namespace quellmar
