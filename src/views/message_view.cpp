// The Messages page: one message decoded in its box, twelve rows of it from the
// message page on. Edges stand by column, not by the length of a line; a line
// that runs past the box is cut at the window's right edge, never wrapped.
#include <string>

#include "rules/message_text.hpp"
#include "rules/text.hpp"
#include "views/view_text.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

constexpr int boxLeft = 19;
constexpr int boxRight = 62;
constexpr int lastViewRow = 24;
constexpr int frameColour = colour::lightGrey;

const std::string topBorder = "\xDA" + std::string(42, '\xC4') + "\xBF";
const std::string bottomBorder = "\xC0" + std::string(42, '\xC4') + "\xD9";

// Line k is on the page when the page p satisfies p <= k <= p + 11; 0 when not.
int rowOfLine(std::size_t line, std::uint16_t page) {
  if (line < page || line > page + 11u) return 0;
  return 13 + static_cast<int>(line - page);
}

void drawLineText(TextScreen& screen, const std::string& text, int row, int foreground) {
  const int background = (screen.colours >> 4) & 0x07;
  for (std::size_t m = 0; m < text.size(); ++m) {
    const int column = boxLeft + 2 + static_cast<int>(m);
    if (column > screen.window.right) break;
    // Straight into the cell: a decoded bell, backspace or line feed is a glyph here.
    putText(screen, std::string_view(&text[m], 1), column, row, foreground, background);
  }
}

}  // namespace

void showMessageView(const ViewContext& view, std::uint16_t recordNumber,
                     std::uint16_t messagePage) {
  const ResultData& result = view.result;
  TextScreen& screen = view.screen;
  if (!hasRecord(recordNumber, result.messageCount)) return;

  writeRecordName(screen, (BoundedText("Message #") + wordText(recordNumber)).view());
  // The combat and starbase pages leave the window ending at column 78. A message
  // line runs to column 80 whichever page came before, and the window stays wide,
  // so the next pass clears those two columns again.
  setWindow(screen, 3, 13, 80, 24);
  clearWindow(screen);
  putText(screen, "[Page\x18]", 63, 13, colour::white, colour::black);
  putText(screen, "[Page\x19]", 63, lastViewRow, colour::white, colour::black);
  if (messagePage == 0) putText(screen, topBorder, boxLeft, 13, frameColour, colour::black);

  const MessageEntry& entry = result.messageEntries[recordNumber - 1u];
  const std::span<const std::uint8_t> stored = storedMessageText(entry);
  const std::vector<std::string> lines = decodeMessageLines(stored);
  const std::size_t lastLine = lines.size();  // the line after the last line end
  for (std::size_t line = 1; line <= lastLine; ++line) {
    const int row = rowOfLine(line, messagePage);
    if (row == 0) continue;
    const std::string& text = lines[line - 1];
    const bool ended = line < lastLine;
    // Both edges come with the line's first byte, a line end included, so an open
    // last line is boxed as the others are.
    if (!ended && text.empty()) continue;
    putText(screen, "\xB3", boxLeft, row, frameColour, colour::black);
    drawLineText(screen, text, row, line == 1 ? colour::lightGreen : colour::green);
    putText(screen, "\xB3", boxRight, row, frameColour, colour::black);
  }
  // Below an open last line, not over it.
  if (const int row = rowOfLine(messageBorderLine(stored), messagePage); row != 0) {
    putText(screen, bottomBorder, boxLeft, row, frameColour, colour::black);
  }
  setForeground(screen, colour::green);
}

}  // namespace quellmar
