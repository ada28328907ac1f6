/*
 * Maps attribute bytes to pair numbers and back to colours. The mode from colourModeFor must be
 * the same in pairCount, coloursOfPair and cellStyle, or the numbers disagree.
 */
#include "screen/colour_pairs.hpp"

namespace quellmar {
namespace {

// PC numbers have blue in bit 0 and red in bit 2, ANSI the reverse: 3 becomes 6.
constexpr int ansiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

ColourMode colourModeFor(bool hasColours, int colours, int pairs) {
  if (!hasColours || colours < 8 || pairs < 64) return ColourMode::none;
  // Above 256 colours the numbers from 8 on are read as direct RGB values.
  if (colours >= 16 && colours <= 256 && pairs >= 128) return ColourMode::sixteen;
  return ColourMode::eight;
}

int terminalColour(int pcColour) {
  return (pcColour & 8) + ansiOrder[pcColour & 7];
}

int pairCount(ColourMode mode) {
  switch (mode) {
    case ColourMode::sixteen:
      return 128;
    case ColourMode::eight:
      return 64;
    case ColourMode::none:
      break;
  }
  return 1;
}

// Undoes cellStyle's numbering. In sixteen colours, attribute 0x1F gives (15 ^ 7) * 8 + 1 = 65,
// and 65 gives back foreground 15 on background 1.
PairColours coloursOfPair(int pair, ColourMode mode) {
  if (mode == ColourMode::none) return {7, 0};
  return {(pair / 8) ^ 7, pair % 8};
}

CellStyle cellStyle(std::uint8_t attribute, ColourMode mode) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  CellStyle style;
  style.blink = (attribute & 0x80) != 0;
  switch (mode) {
    case ColourMode::sixteen:
      style.pair = (foreground ^ 7) * 8 + background;
      break;
    case ColourMode::eight:
      style.pair = ((foreground & 7) ^ 7) * 8 + background;
      style.bold = foreground >= 8;
      break;
    case ColourMode::none:
      style.bold = foreground >= 8;
      style.reverse = background != 0;
      break;
  }
  return style;
}

}  // namespace quellmar
