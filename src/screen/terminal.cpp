// The one file that speaks curses. Every read of a key first presents the page
// model: each cell goes to curses with its glyph and colours, and curses sends
// only what changed since the last refresh.
#include "screen/terminal.hpp"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "screen/code_page.hpp"
#include "screen/colour_pairs.hpp"

namespace quellmar {
namespace {

constexpr int readTimeoutMs = 100;  // so that a signal flag is seen soon
constexpr int deadReadsLimit = 50;  // reads failing at once, in a row: the terminal is gone
constexpr int ctrlC = 3;
constexpr const char interruptLine[] = "^C\n";

struct TerminalState {
  SCREEN* session = nullptr;
  bool utf8 = false;
  bool alternateScreen = false;
  ColourMode colourMode = ColourMode::none;
  std::deque<std::uint8_t> pendingKeys;
  bool presentedOnce = false;
  TextScreen presented;  // what curses was last given
  unsigned bellsSounded = 0;
  bool noticeShown = false;
};

TerminalState terminal;

// Signals whose default ends the program: each gives the terminal back first.
// SIGQUIT, SIGUSR1, SIGUSR2 and SIGALRM are sent from outside as readily as
// SIGTERM, and would otherwise leave the terminal raw and on the page.
constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM};
constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Touched by signal handlers: only these, and only plain stores and reads.
volatile std::sig_atomic_t pendingSignal = 0;
struct termios savedModes {};
bool modesSaved = false;
char restoreBytes[256];
std::size_t restoreLength = 0;

// Ctrl-C typed at a terminal that echoes control characters has shown "^C"
// already; then only the line end is missing.
extern "C" void onStartupInterrupt(int, siginfo_t* info, void*) {
  struct termios modes {};
  const bool echoed = info != nullptr && info->si_code == SI_KERNEL &&
                      tcgetattr(STDIN_FILENO, &modes) == 0 && (modes.c_lflag & ECHO) != 0 &&
                      (modes.c_lflag & ECHOCTL) != 0;
  const std::size_t skip = echoed ? 2 : 0;
  [[maybe_unused]] auto written =
      write(STDOUT_FILENO, interruptLine + skip, sizeof interruptLine - 1 - skip);
  _exit(255);
}

extern "C" void onEndingSignal(int signalNumber) {
  pendingSignal = signalNumber;
}

// A crash while the terminal is ours: give it back with bytes prepared in
// advance, then let the signal take its own course.
extern "C" void onCrash(int signalNumber) {
  [[maybe_unused]] auto written = write(STDOUT_FILENO, restoreBytes, restoreLength);
  if (modesSaved) tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
  std::raise(signalNumber);
}

void setHandler(int signalNumber, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;  // no SA_RESTART: a blocked read returns and the flag is seen
  sigaction(signalNumber, &action, nullptr);
}

bool usableString(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<char*>(-1) &&
         capability[0] != '\0';
}

void appendCapability(const char* name) {
  const char* value = tigetstr(name);
  if (!usableString(value)) return;
  const std::size_t length = std::strlen(value);
  if (restoreLength + length > sizeof restoreBytes) return;
  std::memcpy(restoreBytes + restoreLength, value, length);
  restoreLength += length;
}

void prepareCrashRestore() {
  restoreLength = 0;
  appendCapability("sgr0");
  appendCapability("cnorm");
  appendCapability("rmkx");
  appendCapability("rmcup");
}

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

void setUpColours() {
  terminal.colourMode = ColourMode::none;
  if (!has_colors() || start_color() == ERR) return;
  terminal.colourMode = colourModeFor(true, COLORS, COLOR_PAIRS);
  for (int pair = 1; pair < pairCount(terminal.colourMode); ++pair) {
    const PairColours colours = coloursOfPair(pair, terminal.colourMode);
    init_pair(static_cast<short>(pair), static_cast<short>(terminalColour(colours.foreground)),
              static_cast<short>(terminalColour(colours.background)));
  }
}

attr_t styleAttributes(const CellStyle& style) {
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  return attributes;
}

void drawCell(int column, int row, const Cell& cell) {
  const CellStyle style = cellStyle(cell.attribute, terminal.colourMode);
  const attr_t attributes = styleAttributes(style);
  if (terminal.utf8) {
    const wchar_t text[2] = {static_cast<wchar_t>(unicodeGlyph(cell.character)), L'\0'};
    cchar_t shown;
    setcchar(&shown, text, attributes, static_cast<short>(style.pair), nullptr);
    // The bottom-right cell of the terminal reports ERR although it is written.
    mvadd_wch(row - 1, column - 1, &shown);
    return;
  }
  const char letter = lineDrawingLetter(cell.character);
  const chtype glyph =
      letter != 0 ? NCURSES_ACS(letter) : static_cast<chtype>(asciiGlyph(cell.character));
  mvaddch(row - 1, column - 1, glyph | attributes | static_cast<chtype>(COLOR_PAIR(style.pair)));
}

bool largeEnough() {
  return LINES >= screenRows && COLS >= screenColumns;
}

void showSizeNotice() {
  erase();
  const std::string notice = "Quellmar needs a terminal of " + std::to_string(screenColumns) +
                             " x " + std::to_string(screenRows) + "; this one is " +
                             std::to_string(COLS) + " x " + std::to_string(LINES) + ".";
  mvaddnstr(0, 0, notice.c_str(), COLS);
  curs_set(0);
  refresh();
  terminal.noticeShown = true;
}

bool sameAsPresented(const TextScreen& screen) {
  const TextScreen& last = terminal.presented;
  return terminal.presentedOnce && screen.page == last.page && screen.cursorX == last.cursorX &&
         screen.cursorY == last.cursorY && cursorHidden(screen) == cursorHidden(last) &&
         screen.bellCount == last.bellCount;
}

void present(const TextScreen& screen) {
  if (!largeEnough()) {
    if (!terminal.noticeShown) showSizeNotice();
    terminal.presentedOnce = false;
    return;
  }
  if (sameAsPresented(screen)) return;
  if (terminal.noticeShown) {
    erase();  // the notice's cells; curses still sends only what changed
    terminal.noticeShown = false;
  }
  for (int row = 1; row <= screenRows; ++row) {
    for (int column = 1; column <= screenColumns; ++column) {
      drawCell(column, row, cellAt(screen, column, row));
    }
  }
  for (; terminal.bellsSounded < screen.bellCount; ++terminal.bellsSounded) beep();
  if (cursorHidden(screen)) {
    curs_set(0);
    leaveok(stdscr, TRUE);
  } else {
    leaveok(stdscr, FALSE);
    move(screen.cursorY - 1, screen.cursorX - 1);
    curs_set(1);
  }
  refresh();
  terminal.presented = screen;
  terminal.presentedOnce = true;
}

void endForPendingSignal() {
  const int signalNumber = pendingSignal;
  if (signalNumber == 0) return;
  if (signalNumber == SIGINT) throw TerminalEnd{255, 0};
  throw TerminalEnd{128 + signalNumber, signalNumber};
}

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
void queueKey(int key, const TextScreen& screen) {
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
    terminal.presentedOnce = false;
    terminal.noticeShown = false;
    present(screen);
    return;
  }
  if (key == ctrlC) throw TerminalEnd{255, 0};
  if (key == escapeKey) {
    if (escapeFollows()) {
      drainEscapeSequence();
    } else {
      terminal.pendingKeys.push_back(escapeKey);
    }
    return;
  }
  for (const Named& entry : named) {
    if (entry.key == key) {
      terminal.pendingKeys.push_back(0);
      terminal.pendingKeys.push_back(entry.scanCode);
      return;
    }
  }
  if (const std::uint8_t scanCode = otherKeyScanCode(key); scanCode != 0) {
    terminal.pendingKeys.push_back(0);
    terminal.pendingKeys.push_back(scanCode);
    return;
  }
  // Backspace and the keypad's Enter are characters on a PC keyboard.
  if (key == KEY_BACKSPACE) key = 8;
  if (key == KEY_ENTER) key = 13;
  if (key > 0 && key < 256) terminal.pendingKeys.push_back(static_cast<std::uint8_t>(key));
}

// One read from the terminal, waiting at most `waitMs`; false when nothing came.
bool readKey(const TextScreen& screen, int waitMs, int& deadReads) {
  timeout(waitMs);
  const auto started = std::chrono::steady_clock::now();
  const int key = getch();
  timeout(readTimeoutMs);
  endForPendingSignal();
  if (key != ERR) {
    deadReads = 0;
    queueKey(key, screen);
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

void waitUntilQueued(const TextScreen& screen) {
  int deadReads = 0;
  while (terminal.pendingKeys.empty()) {
    present(screen);
    readKey(screen, readTimeoutMs, deadReads);
  }
}

// GNU screen leaves the page on the screen after browsing unless its user has
// turned its alternate screen on, and its terminfo entry cannot tell which: in
// it (STY set, no tmux in between) the terminal counts as one without.
bool insideGnuScreen() {
  const char* session = std::getenv("STY");
  const char* type = std::getenv("TERM");
  return session != nullptr && *session != '\0' && std::getenv("TMUX") == nullptr &&
         type != nullptr && std::strncmp(type, "screen", 6) == 0;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// curses keeps a block it allocated when newterm fails on an unknown terminal type;
// it is not ours to free, and the program ends right after.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:new_prescr\n";
}
// The list of suppressions used would end up on the player's terminal.
extern "C" const char* __asan_default_options() {
  return "print_suppressions=0";
}
#endif

void installStartupInterrupt() {
  struct sigaction action {};
  action.sa_sigaction = onStartupInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO;
  sigaction(SIGINT, &action, nullptr);
}

bool standardStreamsAreTerminals() {
  return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
}

bool startTerminal(std::string& problem) {
  std::setlocale(LC_ALL, "");
  terminal.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  modesSaved = tcgetattr(STDIN_FILENO, &savedModes) == 0;
  std::fflush(stdout);
  std::string typeName;  // for the report: no control character reaches the terminal
  for (const char* type = std::getenv("TERM"); type != nullptr && *type != '\0'; ++type) {
    const auto byte = static_cast<unsigned char>(*type);
    if (byte >= 0x20 && byte != 0x7F && !(byte >= 0x80 && byte < 0xA0)) typeName += *type;
  }
  // Exported LINES and COLUMNS would hide the terminal's size and its resizing.
  unsetenv("LINES");
  unsetenv("COLUMNS");
  terminal.session = newterm(nullptr, stdout, stdin);
  if (terminal.session == nullptr) {
    problem = "cannot use the terminal type \"" + typeName + "\"";
    return false;
  }
  set_term(terminal.session);
  if (!usableString(tigetstr("cup"))) {
    endwin();
    delscreen(terminal.session);
    terminal.session = nullptr;
    problem = "the terminal type \"" + typeName + "\" cannot place the cursor";
    return false;
  }
  terminal.alternateScreen = usableString(tigetstr("rmcup")) && !insideGnuScreen();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);
  defineMissingKeys();
  setUpColours();
  prepareCrashRestore();
  for (int ending : endingSignals) setHandler(ending, onEndingSignal, 0);
  for (int crash : crashSignals) {
    setHandler(crash, onCrash, SA_RESETHAND);
  }
  timeout(readTimeoutMs);
  return true;
}

Keyboard terminalKeyboard(const TextScreen& screen) {
  Keyboard keyboard;
  keyboard.waitForKey = [&screen]() -> std::uint8_t {
    waitUntilQueued(screen);
    const std::uint8_t key = terminal.pendingKeys.front();
    terminal.pendingKeys.pop_front();
    return key;
  };
  keyboard.keyWaiting = [&screen] {
    present(screen);
    int deadReads = 0;
    // Keys that mean nothing here are skipped; stop when the terminal has no more.
    while (terminal.pendingKeys.empty() && readKey(screen, 0, deadReads)) {
    }
    return !terminal.pendingKeys.empty();
  };
  keyboard.waitUntilKeyWaiting = [&screen] { waitUntilQueued(screen); };
  return keyboard;
}

void stopTerminal(std::string_view plainLines) {
  if (terminal.session == nullptr) return;
  curs_set(1);
  endwin();
  for (int signalNumber : endingSignals) setHandler(signalNumber, SIG_DFL, 0);
  for (int signalNumber : crashSignals) setHandler(signalNumber, SIG_DFL, 0);
  if (!terminal.alternateScreen) {
    const char* clear = tigetstr("clear");
    if (usableString(clear)) putp(clear);
    std::fflush(stdout);
    std::fwrite(plainLines.data(), 1, plainLines.size(), stdout);
  }
  std::fflush(stdout);
  delscreen(terminal.session);
  terminal.session = nullptr;
}

}  // namespace quellmar
