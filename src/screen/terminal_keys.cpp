// The terminal's keys as the program's key codes. Curses hands over the bytes
// as they come (its own key decoding is off) and the key reader makes keys of
// them, waiting the Esc delay for the rest of a sequence before it decides.
#include <curses.h>

#include <algorithm>
#include <chrono>

#include "screen/key_reader.hpp"
#include "screen/keyboard.hpp"
#include "screen/terminal.hpp"
#include "screen/terminal_backend.hpp"

namespace quellmar::backend {
namespace {

constexpr int deadReadsLimit = 50;  // reads failing at once, in a row: the terminal is gone

KeyReader reader;

KeyTime clockNow() {
  return std::chrono::duration_cast<KeyTime>(std::chrono::steady_clock::now().time_since_epoch());
}

void queueResize() {
  followTerminalSize();
  reader.keys.push_back(0);
  reader.keys.push_back(scan::terminalResized);
}

}  // namespace

void setUpKeyReader(bool utf8, int escapeDelayMs) {
  reader = KeyReader{};
  reader.utf8 = utf8;
  reader.escapeDelay = KeyTime{std::max(escapeDelayMs, 0)};
}

bool readKey(int waitMs, int& deadReads) {
  int wait = waitMs;
  if (const auto left = keyWaitLeft(reader, clockNow())) {
    wait = std::min(wait, static_cast<int>(left->count()));
  }
  timeout(wait);
  const auto started = std::chrono::steady_clock::now();
  const int key = getch();
  timeout(readTimeoutMs);
  endForPendingSignal();
  if (resizeSignalled() || key == KEY_RESIZE) {
    deadReads = 0;
    queueResize();
    if (key == ERR || key == KEY_RESIZE) return true;
  }
  if (key != ERR) {
    deadReads = 0;
    if (key >= 0 && key < 256) readKeyByte(reader, static_cast<std::uint8_t>(key), clockNow());
    if (reader.interrupted) throw TerminalEnd{255, 0};
    return true;
  }
  readKeyTimeout(reader, clockNow());
  const auto waited = std::chrono::steady_clock::now() - started;
  if (wait > 0 && waited < std::chrono::milliseconds(wait / 4)) {
    if (++deadReads >= deadReadsLimit) throw TerminalEnd{1, 0};
  } else {
    deadReads = 0;
  }
  return false;
}

void waitUntilQueued() {
  int deadReads = 0;
  while (reader.keys.empty()) readKey(readTimeoutMs, deadReads);
}

bool keyQueued() {
  return !reader.keys.empty();
}

std::uint8_t takeQueuedKey() {
  const std::uint8_t key = reader.keys.front();
  reader.keys.pop_front();
  return key;
}

}  // namespace quellmar::backend
