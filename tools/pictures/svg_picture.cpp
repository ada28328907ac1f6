#include "pictures/svg_picture.hpp"

#include <array>
#include <string_view>

#include "rules/code_page.hpp"
#include "rules/cp437.hpp"
#include "screen/colour_pairs.hpp"

namespace quellmar::pictures {
namespace {

// The sixteen colours by the terminal's colour number, in the VGA shades that the
// Linux console gives them, which are the PC colours the pages are drawn in.
constexpr std::array<std::string_view, 16> terminalShades = {
    "#000000", "#aa0000", "#00aa00", "#aa5500", "#0000aa", "#aa00aa", "#00aaaa", "#aaaaaa",
    "#555555", "#ff5555", "#55ff55", "#ffff55", "#5555ff", "#ff55ff", "#55ffff", "#ffffff",
};

// Through the pairs the terminal backend defines, so the picture takes each cell's
// colours the way the terminal is told them.
PairColours coloursOf(const Cell& cell) {
  const ColourMode mode = ColourMode::sixteen;
  return coloursOfPair(cellStyle(cell.attribute, mode).pair, mode);
}

std::string_view shade(int pcColour) {
  return terminalShades[static_cast<std::size_t>(terminalColour(pcColour))];
}

bool blank(const Cell& cell) {
  return unicodeGlyph(cell.character) == U' ';
}

void appendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      out += c;
    }
  }
}

void appendBackgrounds(std::string& out, const Cell* row, int width, int y) {
  for (int start = 0; start < width;) {
    const int background = coloursOf(row[start]).background;
    int end = start + 1;
    while (end < width && coloursOf(row[end]).background == background) ++end;
    // Black is the picture's own background.
    if (background != 0) {
      out += "<rect x=\"" + std::to_string(start * cellWidth) + "\" y=\"" +
             std::to_string(y * cellHeight) + "\" width=\"" +
             std::to_string((end - start) * cellWidth) + "\" height=\"" +
             std::to_string(cellHeight) + "\" fill=\"";
      out += shade(background);
      out += "\"/>\n";
    }
    start = end;
  }
}

// A run holds glyphs of one colour and the blanks between them, up to two in a row;
// a wider gap starts a new run, cheaper than its blanks.
constexpr int widestGap = 2;

void appendTexts(std::string& out, const Cell* row, int width, int y) {
  for (int start = 0; start < width;) {
    if (blank(row[start])) {
      ++start;
      continue;
    }
    const int foreground = coloursOf(row[start]).foreground;
    int end = start + 1;  // past the run's last glyph
    for (int next = end; next < width && next - end <= widestGap; ++next) {
      if (blank(row[next])) continue;
      if (coloursOf(row[next]).foreground != foreground) break;
      end = next + 1;
    }
    std::string bytes;
    for (int x = start; x < end; ++x) bytes += static_cast<char>(row[x].character);
    out += "<text x=\"" + std::to_string(start * cellWidth) + "\" y=\"" +
           std::to_string(y * cellHeight + cellHeight - 4) + "\" textLength=\"" +
           std::to_string((end - start) * cellWidth) + "\" fill=\"";
    out += shade(foreground);
    out += "\">";
    appendEscaped(out, utf8FromCp437(bytes));
    out += "</text>\n";
    start = end;
  }
}

}  // namespace

std::string svgPicture(const CellFrame& frame) {
  const int width = frame.size.width;
  const int height = frame.size.height;
  const std::string pixelWidth = std::to_string(width * cellWidth);
  const std::string pixelHeight = std::to_string(height * cellHeight);
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + pixelWidth +
                    "\" height=\"" + pixelHeight + "\" viewBox=\"0 0 " + pixelWidth + " " +
                    pixelHeight +
                    "\" font-family=\"DejaVu Sans Mono,Consolas,Menlo,monospace\" "
                    "font-size=\"15\" xml:space=\"preserve\">\n";
  out += "<rect width=\"" + pixelWidth + "\" height=\"" + pixelHeight + "\" fill=\"";
  out += terminalShades[0];
  out += "\"/>\n";
  for (int y = 0; y < height; ++y) appendBackgrounds(out, frame.cells + y * width, width, y);
  for (int y = 0; y < height; ++y) appendTexts(out, frame.cells + y * width, width, y);
  out += "</svg>\n";
  return out;
}

}  // namespace quellmar::pictures
