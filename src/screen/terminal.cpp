// Taking the terminal and giving it back, and the keyboard the shell reads. The
// backend's other concerns live beside this file: keys, signals, colours and
// presenting the page, each in its own terminal_*.cpp.
#include "screen/terminal.hpp"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "screen/terminal_backend.hpp"

namespace quellmar {
namespace {

struct Session {
  SCREEN* screen = nullptr;
  bool alternateScreen = false;
  bool unicode = false;  // the locale is UTF-8: code page glyphs as Unicode
};

Session session;

// GNU screen leaves the page on the screen after browsing unless its user has
// turned its alternate screen on, and its terminfo entry cannot tell which: in
// it (STY set, no tmux in between) the terminal counts as one without.
bool insideGnuScreen() {
  const char* name = std::getenv("STY");
  const char* type = std::getenv("TERM");
  return name != nullptr && *name != '\0' && std::getenv("TMUX") == nullptr && type != nullptr &&
         std::strncmp(type, "screen", 6) == 0;
}

}  // namespace

bool standardStreamsAreTerminals() {
  return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
}

bool startTerminal(std::string& problem) {
  std::setlocale(LC_ALL, "");
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  session.unicode = utf8;
  backend::setUnicodeGlyphs(utf8);
  backend::saveTerminalModes();
  std::fflush(stdout);
  std::string typeName;  // for the report: no control character reaches the terminal
  for (const char* type = std::getenv("TERM"); type != nullptr && *type != '\0'; ++type) {
    const auto byte = static_cast<unsigned char>(*type);
    if (byte >= 0x20 && byte != 0x7F && !(byte >= 0x80 && byte < 0xA0)) typeName += *type;
  }
  // Before curses: it leaves a resize signal that has a handler to it.
  backend::installResizeSignal();
  backend::holdTerminalSize();
  session.screen = newterm(nullptr, stdout, stdin);
  if (session.screen == nullptr) {
    problem = "cannot use the terminal type \"" + typeName + "\"";
    return false;
  }
  set_term(session.screen);
  if (!backend::usableString(tigetstr("cup"))) {
    endwin();
    delscreen(session.screen);
    session.screen = nullptr;
    problem = "the terminal type \"" + typeName + "\" cannot place the cursor";
    return false;
  }
  session.alternateScreen = backend::usableString(tigetstr("rmcup")) && !insideGnuScreen();
  raw();
  noecho();
  nonl();
  // The key reader decodes every escape sequence itself, whatever the terminfo
  // entry says, and reads each to its end.
  keypad(stdscr, FALSE);
  meta(stdscr, TRUE);
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);
  backend::setUpKeyReader(utf8, get_escdelay());
  std::fputs(backend::bracketedPasteOn, stdout);
  std::fflush(stdout);
  backend::setUpColours();
  backend::prepareCrashRestore();
  backend::installBrowsingSignals();
  timeout(backend::readTimeoutMs);
  return true;
}

Keyboard terminalKeyboard() {
  Keyboard keyboard;
  keyboard.waitForKey = []() -> std::uint8_t {
    backend::waitUntilQueued();
    return backend::takeQueuedKey();
  };
  keyboard.keyWaiting = [] {
    int deadReads = 0;
    // Keys that mean nothing here are skipped; stop when the terminal has no more.
    while (!backend::keyQueued() && backend::readKey(0, deadReads)) {
    }
    return backend::keyQueued();
  };
  return keyboard;
}

Display terminalDisplay() {
  return Display{backend::present, backend::terminalSize, !session.unicode};
}

void stopTerminal(std::string_view plainLines) {
  if (session.screen == nullptr) return;
  curs_set(1);
  endwin();
  std::fputs(backend::bracketedPasteOff, stdout);
  backend::restoreDefaultSignals();
  if (!session.alternateScreen) {
    const char* clear = tigetstr("clear");
    if (backend::usableString(clear)) putp(clear);
    std::fflush(stdout);
    std::fwrite(plainLines.data(), 1, plainLines.size(), stdout);
  }
  std::fflush(stdout);
  delscreen(session.screen);
  session.screen = nullptr;
}

}  // namespace quellmar
