// The terminal's colour pairs, defined once at start-up from what the terminal
// reports; the palette itself is never changed.
#include <curses.h>

#include "screen/terminal_backend.hpp"

namespace quellmar::backend {
namespace {

ColourMode mode = ColourMode::none;

}  // namespace

void setUpColours() {
  mode = ColourMode::none;
  if (!has_colors() || start_color() == ERR) return;
  mode = colourModeFor(true, COLORS, COLOR_PAIRS);
  for (int pair = 1; pair < pairCount(mode); ++pair) {
    const PairColours colours = coloursOfPair(pair, mode);
    init_pair(static_cast<short>(pair), static_cast<short>(terminalColour(colours.foreground)),
              static_cast<short>(terminalColour(colours.background)));
  }
}

ColourMode colourMode() {
  return mode;
}

}  // namespace quellmar::backend
