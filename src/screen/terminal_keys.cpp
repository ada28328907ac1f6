// The terminal's keys as the program's key codes: a character, or 0 and a PC
// scan code. Escape sequences curses does not know are read to their end and
// dropped, so that only a lone Esc is Esc.
#include <curses.h>

#include <chrono>
#include <deque>

#include "screen/keyboard.hpp"
#include "screen/terminal.hpp"
#include "screen/terminal_backend.hpp"

namespace quellmar::backend {
namespace {

constexpr int deadReadsLimit = 50;  // reads failing at once, in a row: the terminal is gone
constexpr int ctrlC = 3;

std::deque<std::uint8_t> pendingKeys;

// Reads the rest of an escape sequence that curses did not know, so that none of
// it is taken for keys.
void drainEscapeSequence() {
  timeout(0);
  int next = getch();
  if (next == '[' || next == 'O') {
    for (int k = 0; k < 32; ++k) {
      next = getch();
      if (next == ERR || (next >= 0x40 && next <= 0x7E)) break;
    }
  }
  timeout(readTimeoutMs);
}

bool escapeFollows() {
  timeout(0);
  const int next = getch();
  timeout(readTimeoutMs);
  if (next == ERR) return false;
  ungetch(next);
  return true;
}

// The function keys, Insert and Delete mean nothing to the browse loop but are
// keys all the same: they end the storage page. They get their PC scan codes, so
// none looks like S. 0 for a key without one.
std::uint8_t otherKeyScanCode(int key) {
  if (key >= KEY_F(1) && key <= KEY_F(10)) return static_cast<std::uint8_t>(59 + key - KEY_F(1));
  if (key == KEY_F(11) || key == KEY_F(12)) return static_cast<std::uint8_t>(133 + key - KEY_F(11));
  switch (key) {
    case KEY_IC:
      return 82;
    case KEY_DC:
      return 83;
    case KEY_B2:
      return 76;
    case KEY_BTAB:
      return 15;
    default:
      return 0;
  }
}

// Turns one key of curses into the program's codes in the queue; Ctrl and Alt
// combinations and keys without a PC scan code give nothing.
void queueKey(int key) {
  struct Named {
    int key;
    std::uint8_t scanCode;
  };
  static constexpr Named named[] = {
      {KEY_HOME, scan::home},      {KEY_A1, scan::home},      {KEY_FIND, scan::home},
      {KEY_END, scan::end},        {KEY_C1, scan::end},       {KEY_SELECT, scan::end},
      {KEY_UP, scan::up},          {KEY_DOWN, scan::down},    {KEY_LEFT, scan::left},
      {KEY_RIGHT, scan::right},    {KEY_PPAGE, scan::pageUp}, {KEY_A3, scan::pageUp},
      {KEY_NPAGE, scan::pageDown}, {KEY_C3, scan::pageDown},
  };
  if (key == KEY_RESIZE) {
    forgetPresented();
    pendingKeys.push_back(0);
    pendingKeys.push_back(scan::terminalResized);
    return;
  }
  if (key == ctrlC) throw TerminalEnd{255, 0};
  if (key == escapeKey) {
    if (escapeFollows()) {
      drainEscapeSequence();
    } else {
      pendingKeys.push_back(escapeKey);
    }
    return;
  }
  for (const Named& entry : named) {
    if (entry.key == key) {
      pendingKeys.push_back(0);
      pendingKeys.push_back(entry.scanCode);
      return;
    }
  }
  if (const std::uint8_t scanCode = otherKeyScanCode(key); scanCode != 0) {
    pendingKeys.push_back(0);
    pendingKeys.push_back(scanCode);
    return;
  }
  // Backspace and the keypad's Enter are characters on a PC keyboard.
  if (key == KEY_BACKSPACE) key = 8;
  if (key == KEY_ENTER) key = 13;
  if (key > 0 && key < 256) pendingKeys.push_back(static_cast<std::uint8_t>(key));
}

}  // namespace

// Home, End, the arrows and the keypad's Enter in the forms terminals send that
// their terminfo entry may not describe (vt220, xterm's two modes, PC style).
void defineMissingKeys() {
  struct Form {
    const char* sequence;
    int key;
  };
  static constexpr Form forms[] = {
      {"\033[1~", KEY_HOME},  {"\033[7~", KEY_HOME},  {"\033[H", KEY_HOME},  {"\033OH", KEY_HOME},
      {"\033[4~", KEY_END},   {"\033[8~", KEY_END},   {"\033[F", KEY_END},   {"\033OF", KEY_END},
      {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE}, {"\033[A", KEY_UP},    {"\033[B", KEY_DOWN},
      {"\033[C", KEY_RIGHT},  {"\033[D", KEY_LEFT},   {"\033OA", KEY_UP},    {"\033OB", KEY_DOWN},
      {"\033OC", KEY_RIGHT},  {"\033OD", KEY_LEFT},   {"\033OM", KEY_ENTER},
  };
  for (const Form& form : forms) {
    if (key_defined(form.sequence) == 0) define_key(form.sequence, form.key);
  }
}

bool readKey(int waitMs, int& deadReads) {
  timeout(waitMs);
  const auto started = std::chrono::steady_clock::now();
  const int key = getch();
  timeout(readTimeoutMs);
  endForPendingSignal();
  if (key != ERR) {
    deadReads = 0;
    queueKey(key);
    return true;
  }
  const auto waited = std::chrono::steady_clock::now() - started;
  if (waitMs > 0 && waited < std::chrono::milliseconds(waitMs / 4)) {
    if (++deadReads >= deadReadsLimit) throw TerminalEnd{1, 0};
  } else {
    deadReads = 0;
  }
  return false;
}

void waitUntilQueued() {
  int deadReads = 0;
  while (pendingKeys.empty()) readKey(readTimeoutMs, deadReads);
}

bool keyQueued() {
  return !pendingKeys.empty();
}

std::uint8_t takeQueuedKey() {
  const std::uint8_t key = pendingKeys.front();
  pendingKeys.pop_front();
  return key;
}

}  // namespace quellmar::backend
