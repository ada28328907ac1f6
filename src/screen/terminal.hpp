// The terminal backend: shows the page model on a real terminal through curses
// and turns the terminal's keys into the program's key codes. This header knows
// no curses; only terminal*.cpp does (terminal_backend.hpp lists what they share).
#pragma once

#include <string>
#include <string_view>

#include "screen/display.hpp"
#include "screen/keyboard.hpp"
#include "screen/text_screen.hpp"

namespace quellmar {

// Thrown out of a key read when browsing must end at once: Ctrl-C (exit code
// 255) or a signal from outside (then `signalNumber` is set and the program
// ends as that signal would), or a terminal that has gone away.
struct TerminalEnd {
  int exitCode;
  int signalNumber;  // 0 for none
};

// Before start-up: Ctrl-C writes "^C" and ends with 255 until browsing starts.
void installStartupInterrupt();

bool standardStreamsAreTerminals();

// Takes the terminal (alternate screen, raw keys, colours). False with the
// reason in `problem` when this terminal cannot be used.
bool startTerminal(std::string& problem);

// The terminal's keys. A resize arrives as 0 and `scan::terminalResized`.
Keyboard terminalKeyboard();
// Shows a grid of cells in the terminal's top-left corner, sending only what
// changed; a terminal too small for it shows a notice naming the size needed.
Display terminalDisplay();

// Gives the terminal back. Where it has no alternate screen, clears it and writes
// `plainLines` again, so the player still sees them.
void stopTerminal(std::string_view plainLines);

}  // namespace quellmar
