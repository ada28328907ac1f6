// What the backend's files share among themselves; the rest of the program sees
// only terminal.hpp. Knows no curses types, so that each file includes curses
// for itself and nothing outside the backend can reach it through this header.
#pragma once

#include <cstdint>

#include "screen/colour_pairs.hpp"
#include "screen/display.hpp"

namespace quellmar::backend {

inline constexpr int readTimeoutMs = 100;  // so that a signal flag is seen soon

// Curses keeps a screen's size in 16 bits and spends memory by the cell: the
// terminal counts as no larger than this, whatever size it reports.
inline constexpr GridSize largestTerminal{1000, 1000};

// The terminal's bracketed paste, so that a paste comes marked as one and its
// text is never taken for keys. Terminals that do not know it ignore both.
inline constexpr char bracketedPasteOn[] = "\033[?2004h";
inline constexpr char bracketedPasteOff[] = "\033[?2004l";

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
// The program follows the terminal's size itself, so that curses is never told
// a size larger than `largestTerminal`: installed before curses starts.
void installResizeSignal();
bool resizeSignalled();  // since the last call

// terminal_colours.cpp
void setUpColours();
ColourMode colourMode();

// terminal_drawing.cpp
void setUnicodeGlyphs(bool utf8);
void present(const CellFrame& frame);
GridSize terminalSize();
// Leaves the terminal's size, capped, where curses looks for it before asking the
// terminal (LINES and COLUMNS), so that it never sees a larger one.
void holdTerminalSize();
// After a resize: curses takes the new size, capped, and the next present sends
// every cell.
void followTerminalSize();

// terminal_keys.cpp
void setUpKeyReader(bool utf8, int escapeDelayMs);
// One read from the terminal, waiting at most `waitMs`; false when nothing came.
bool readKey(int waitMs, int& deadReads);
void waitUntilQueued();
bool keyQueued();
std::uint8_t takeQueuedKey();

}  // namespace quellmar::backend
