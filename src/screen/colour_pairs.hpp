// How an attribute byte of the page becomes terminal colours: PC colour numbers
// to ANSI ones, and a pair numbering that puts light grey on black on pair 0,
// the one pair curses does not let a program define.
#pragma once

#include <cstdint>

namespace quellmar {

enum class ColourMode {
  none,     // no colour: bright as bold, a coloured background as reverse video
  eight,    // 8 x 8 pairs; the bright foregrounds as bold
  sixteen,  // 16 x 8 pairs
};

// From what the terminal reports (has colours, COLORS, COLOR_PAIRS).
ColourMode colourModeFor(bool hasColours, int colours, int pairs);

// PC colour 0 to 15 to the terminal's colour number.
int terminalColour(int pcColour);

// Pairs used in a mode, numbered from 0: 128, 64 or 1.
int pairCount(ColourMode mode);

struct PairColours {
  int foreground;  // PC colour numbers
  int background;
};
PairColours coloursOfPair(int pair, ColourMode mode);

struct CellStyle {
  int pair = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};
CellStyle cellStyle(std::uint8_t attribute, ColourMode mode);

}  // namespace quellmar
