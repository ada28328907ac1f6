// What the backend's files share among themselves; the rest of the program sees
// only terminal.hpp. Knows no curses types, so that each file includes curses
// for itself and nothing outside the backend can reach it through this header.
#pragma once

#include <cstdint>

#include "screen/colour_pairs.hpp"
#include "screen/display.hpp"

namespace quellmar::backend {

inline constexpr int readTimeoutMs = 100;  // so that a signal flag is seen soon

// A terminfo string the terminal really has.
inline bool usableString(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1) &&
         capability[0] != '\0';
}

// terminal_signals.cpp
void saveTerminalModes();
void prepareCrashRestore();
void installBrowsingSignals();
void restoreDefaultSignals();
void endForPendingSignal();  // throws TerminalEnd for a signal that came

// terminal_colours.cpp
void setUpColours();
ColourMode colourMode();

// terminal_drawing.cpp
void setUnicodeGlyphs(bool utf8);
void present(const CellFrame& frame);
void forgetPresented();  // after a resize: the next present sends every cell
GridSize terminalSize();

// terminal_keys.cpp
void defineMissingKeys();
// One read from the terminal, waiting at most `waitMs`; false when nothing came.
bool readKey(int waitMs, int& deadReads);
void waitUntilQueued();
bool keyQueued();
std::uint8_t takeQueuedKey();

}  // namespace quellmar::backend
