/*
 * Runs a program in a detached tmux server and lets a test type into it, read its screen and wait
 * for it. Each action is a tmux command line handed to the shell, so the session keeps only a
 * socket name, a scratch directory and whether the server was started. startSession has to come
 * first, since the other calls find the server by those names. Captures come back either as plain
 * text or, parsed from tmux's escape sequences, as cells with PC colour numbers that the reading
 * functions address by column and row from 1. Waiting is done by polling until a deadline.
 */
#include "support/terminal_session.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace quellmar::testing {
namespace {

constexpr auto pollInterval = 20ms;
// Two captures this far apart must be equal before a screen counts as settled.
constexpr auto settleInterval = 150ms;

// The start of every tmux command, with a blank at its end for the arguments to follow. The socket
// name keeps the session on its own server, and -f keeps the user's own tmux configuration out of
// it.
std::string tmux(const TerminalSession& session) {
  return "tmux -L " + shellQuoted(session.socket) + " -f " +
         shellQuoted(session.scratch + "/tmux.conf") + " ";
}

// The exit status is dropped and error text discarded, so a command that fails reads as empty
// output, or as whatever it printed before failing.
std::string tmuxOutput(const TerminalSession& session, const std::string& arguments) {
  std::string output;
  runShellCommand(tmux(session) + arguments + " 2>/dev/null", &output);
  return output;
}

// ANSI colour number to PC colour number (the order of the colours differs).
int pcColour(int ansi) {
  // Red and blue swap their bits while the bright bit, 8, is carried over: ANSI 1 (red) gives 4,
  // and ANSI 12 (bright blue) gives 8 + 1 = 9.
  constexpr int order[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return (ansi & 8) + order[ansi & 7];
}

// Colours in force while a capture is read; -1 stands for the terminal's default colour, which has
// no PC number.
struct Style {
  int foreground = -1;
  int background = -1;
  bool bold = false;
};

// Applies the codes of one sequence in order, on top of what earlier sequences left. For example
// 1;33;44 sets bold, foreground pcColour(3) = 6 and background pcColour(4) = 1.
void applySgr(Style& style, const std::vector<int>& codes) {
  for (std::size_t k = 0; k < codes.size(); ++k) {
    const int code = codes[k];
    if (code == 0) {
      style = Style{};
    } else if (code == 1) {
      style.bold = true;
    } else if (code == 22) {
      style.bold = false;
    } else if (code >= 30 && code <= 37) {
      style.foreground = pcColour(code - 30);
    } else if (code == 39) {
      style.foreground = -1;
    } else if (code >= 40 && code <= 47) {
      style.background = pcColour(code - 40);
    } else if (code == 49) {
      style.background = -1;
    } else if (code >= 90 && code <= 97) {
      style.foreground = pcColour(code - 90 + 8);
    } else if (code >= 100 && code <= 107) {
      style.background = pcColour(code - 100 + 8);
    } else if ((code == 38 || code == 48) && k + 2 < codes.size() && codes[k + 1] == 5) {
      // The first 16 palette entries are the ANSI colours and are renumbered; higher ones keep
      // their palette number.
      const int colour = codes[k + 2] < 16 ? pcColour(codes[k + 2]) : codes[k + 2];
      (code == 38 ? style.foreground : style.background) = colour;
      // Skips the 5 and the palette number, which would otherwise be read as codes themselves: the
      // last number of 38;5;1 would turn bold on.
      k += 2;
    }
  }
}

// tmux captures line drawing from the terminal's alternate set as its letters
// between shift-out and shift-in; shown here as the glyphs they draw.
std::string lineDrawingGlyph(char letter) {
  static const std::pair<char, const char*> glyphs[] = {
      {'q', "─"}, {'x', "│"}, {'l', "┌"}, {'k', "┐"}, {'m', "└"}, {'j', "┘"}, {'t', "├"},
      {'u', "┤"}, {'w', "┬"}, {'v', "┴"}, {'n', "┼"}, {'a', "▒"}, {'0', "█"}, {'f', "°"},
      {'g', "±"}, {'y', "≤"}, {'z', "≥"}, {'{', "π"}, {'}', "£"}, {'~', "·"}, {'`', "◆"},
      {'-', "↑"}, {'.', "↓"}, {'+', "→"}, {',', "←"},
  };
  for (const auto& [from, glyph] : glyphs) {
    if (from == letter) return glyph;
  }
  // A character without an entry, such as a blank, stands for itself.
  return std::string(1, letter);
}

// Bytes in a UTF-8 character, told from its first byte. A stray continuation byte counts as 1, so
// the reader still moves forward.
std::size_t utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The state letter and parent of each process, from /proc.
struct ProcessState {
  int pid;
  int parent;
  char state;
};

std::vector<ProcessState> processStates() {
  std::vector<ProcessState> states;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    // A process may end between the listing and this read; it is then left out.
    if (!std::getline(stat, line)) continue;
    // The line reads "pid (name) state parent ...". The name may hold a ')' too, so the last one
    // is searched for; the state letter is two characters after it and the parent's number starts
    // four after it.
    const std::size_t close = line.rfind(')');  // the command name may hold blanks
    if (close == std::string::npos || close + 4 >= line.size()) continue;
    ProcessState state{std::atoi(name.c_str()), 0, line[close + 2]};
    state.parent = std::atoi(line.c_str() + close + 4);
    states.push_back(state);
  }
  return states;
}

// Whether the process `root` or one below it is running rather than waiting.
bool anyProcessRunning(int root) {
  const std::vector<ProcessState> states = processStates();
  std::vector<int> tree{root};
  // The list grows while it is walked, so children found here have their own children looked up in
  // turn. An index is used because push_back may move the elements.
  for (std::size_t k = 0; k < tree.size(); ++k) {
    for (const ProcessState& state : states) {
      if (state.parent == tree[k]) tree.push_back(state.pid);
    }
  }
  for (const ProcessState& state : states) {
    if (state.state == 'R' && std::find(tree.begin(), tree.end(), state.pid) != tree.end()) {
      return true;
    }
  }
  return false;
}

}  // namespace

TerminalSession::~TerminalSession() {
  endSession(*this);
}

// Returns the command's exit status, or -1 if it could not be started or did not exit normally.
// Output is appended to what the string already holds.
int runShellCommand(const std::string& command, std::string* output) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[4096];
  std::size_t got;
  // The pipe is read to its end even when no output is wanted, so the command can't block on a
  // full pipe.
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    if (output != nullptr) output->append(buffer, got);
  }
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Makes one shell word of any text without a null byte. Inside single quotes only the quote itself
// is special, so it closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
std::string shellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::string makeScratchDirectory(std::string_view prefix) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/" +
                        std::string(prefix) + "-XXXXXX";
  // mkdtemp replaces the X's in place, so the pattern then holds the name of the directory made.
  // An empty result means failure.
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// On failure the scratch directory may remain; endSession removes it.
bool startSession(TerminalSession& session, const SessionOptions& options) {
  static std::atomic<int> sessionsStarted{0};
  session.scratch = makeScratchDirectory("quellmar-tmux");
  if (session.scratch.empty()) return false;
  // The process number separates test programs running side by side, the counter separates
  // sessions within one of them.
  session.socket = "quellmar-" + std::to_string(getpid()) + "-" + std::to_string(sessionsStarted++);
  // The temporary stream closes at the end of this statement, so the settings are on disk before
  // the server starts and reads them. Without the status line the program gets all the rows asked
  // for; remain-on-exit keeps the pane of an ended program, which waitForExit needs to read its
  // status.
  std::ofstream(session.scratch + "/tmux.conf") << "set -g status off\n"
                                                   "set -g remain-on-exit on\n"
                                                   "set -g remain-on-exit-format ''\n"
                                                   "set -g history-limit 1000\n";
  std::string command = tmux(session) + "new-session -d -x " + std::to_string(options.columns) +
                        " -y " + std::to_string(options.rows);
  if (!options.directory.empty()) command += " -c " + shellQuoted(options.directory);
  // tmux sets TERM for the pane itself, so the variables are set by its shell.
  std::string script;
  for (const std::string& variable : options.environment) {
    script += "export " + shellQuoted(variable) + "; ";
  }
  // Quoted as a whole, the script passes through the outer shell as one argument and is parsed by
  // the pane's shell. options.command goes in unquoted, so it may use shell syntax.
  command += " " + shellQuoted(script + options.command);
  session.running = runShellCommand(command) == 0;
  return session.running;
}

// Clears what it has dealt with, so a second call, such as the destructor's after an explicit one,
// does nothing.
void endSession(TerminalSession& session) {
  if (session.running) runShellCommand(tmux(session) + "kill-server 2>/dev/null");
  session.running = false;
  if (!session.scratch.empty()) runShellCommand("rm -rf " + shellQuoted(session.scratch));
  session.scratch.clear();
}

// tmux looks each string up as a key name first, so Enter is the key and not five letters;
// sendBytes avoids that lookup.
void sendKeys(const TerminalSession& session, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    runShellCommand(tmux(session) + "send-keys " + shellQuoted(key));
  }
}

void sendBytes(const TerminalSession& session, std::string_view bytes) {
  std::string command = tmux(session) + "send-keys -H";
  char hex[4];
  for (char byte : bytes) {
    // Without the cast a byte from 0x80 up could be sign-extended and print as eight digits, which
    // would not fit the buffer.
    std::snprintf(hex, sizeof hex, " %02x", static_cast<unsigned char>(byte));
    command += hex;
  }
  runShellCommand(command);
}

void pasteText(const TerminalSession& session, std::string_view text) {
  // -p adds the bracketed paste marks if the program has asked for them, -d deletes the buffer
  // afterwards, and -- lets the text begin with a dash.
  runShellCommand(tmux(session) + "set-buffer -b quellmar-paste -- " + shellQuoted(text) + " && " +
                  tmux(session) + "paste-buffer -p -d -b quellmar-paste");
}

void resizeSession(const TerminalSession& session, int columns, int rows) {
  runShellCommand(tmux(session) + "resize-window -x " + std::to_string(columns) + " -y " +
                  std::to_string(rows));
}

std::string captureText(const TerminalSession& session) {
  return tmuxOutput(session, "capture-pane -p");
}

CapturedScreen captureScreen(const TerminalSession& session) {
  const std::string raw = tmuxOutput(session, "capture-pane -p -e");
  CapturedScreen screen;
  screen.rows.emplace_back();
  // Kept across rows, since tmux writes a sequence only where the style changes.
  Style style;
  bool lineDrawing = false;
  for (std::size_t k = 0; k < raw.size();) {
    const unsigned char c = static_cast<unsigned char>(raw[k]);
    if (c == 0x0e || c == 0x0f) {
      lineDrawing = c == 0x0e;
      ++k;
    } else if (c == '\n') {
      screen.rows.emplace_back();
      ++k;
    } else if (c == 0x1b && k + 1 < raw.size() && raw[k + 1] == '[') {
      std::size_t end = k + 2;
      while (end < raw.size() && !(raw[end] >= 0x40 && raw[end] <= 0x7e)) ++end;
      // Only colour and style sequences are applied; others are skipped up to their final byte.
      if (end < raw.size() && raw[end] == 'm') {
        std::vector<int> codes;
        std::stringstream parameters(raw.substr(k + 2, end - k - 2));
        std::string code;
        while (std::getline(parameters, code, ';'))
          codes.push_back(code.empty() ? 0 : std::stoi(code));
        // A sequence without parameters means a reset, the same as code 0.
        if (codes.empty()) codes.push_back(0);
        applySgr(style, codes);
      }
      k = end + 1;
    } else {
      const std::size_t length = utf8Length(c);
      CapturedCell cell;
      cell.glyph = lineDrawing && length == 1 ? lineDrawingGlyph(raw[k]) : raw.substr(k, length);
      // Bold brightens the eight dark colours, as in PC text mode: 6 becomes 14. Default and
      // already bright colours stay as they are.
      cell.foreground = style.bold && style.foreground >= 0 && style.foreground < 8
                            ? style.foreground + 8
                            : style.foreground;
      cell.background = style.background;
      screen.rows.back().push_back(cell);
      k += length;
    }
  }
  // The newline after the last row has opened one row too many.
  if (!screen.rows.empty() && screen.rows.back().empty()) screen.rows.pop_back();
  return screen;
}

std::string rowText(const CapturedScreen& screen, int row) {
  std::string text;
  if (row < 1 || row > static_cast<int>(screen.rows.size())) return text;
  for (const CapturedCell& cell : screen.rows[static_cast<std::size_t>(row - 1)])
    text += cell.glyph;
  return text;
}

// The first row from the top that holds the text, or 0 if none does.
int rowOf(const CapturedScreen& screen, std::string_view text) {
  for (int row = 1; row <= static_cast<int>(screen.rows.size()); ++row)
    if (rowText(screen, row).find(text) != std::string::npos) return row;
  return 0;
}

// Cells outside the captured screen read as blanks, so the result covers `length` cells: from
// column 79 of an 80-cell row, a length of 4 gives two glyphs and two blanks. Its size in bytes
// may be larger, as glyphs are UTF-8.
std::string cellsText(const CapturedScreen& screen, int column, int row, int length) {
  std::string text;
  if (row < 1 || row > static_cast<int>(screen.rows.size()))
    return std::string(static_cast<std::size_t>(length), ' ');
  const auto& cells = screen.rows[static_cast<std::size_t>(row - 1)];
  for (int c = column; c < column + length; ++c) {
    text += c >= 1 && c <= static_cast<int>(cells.size())
                ? cells[static_cast<std::size_t>(c - 1)].glyph
                : std::string(" ");
  }
  return text;
}

int attributeAt(const CapturedScreen& screen, int column, int row) {
  if (row < 1 || row > static_cast<int>(screen.rows.size())) return -1;
  const auto& cells = screen.rows[static_cast<std::size_t>(row - 1)];
  // Blanks at a row's end are not captured: they keep the last colours written.
  if (column < 1 || cells.empty()) return -1;
  const CapturedCell& cell =
      cells[static_cast<std::size_t>(std::min<int>(column, static_cast<int>(cells.size())) - 1)];
  // A default colour has no PC number, so the cell has no attribute. Otherwise foreground 14 on
  // background 1 gives 14 + 16 = 30.
  if (cell.foreground < 0 || cell.background < 0) return -1;
  return cell.foreground + 16 * cell.background;
}

std::string paneValue(const TerminalSession& session, std::string_view format) {
  std::string value = tmuxOutput(session, "display-message -p " + shellQuoted(format));
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  return value;
}

bool waitForText(const TerminalSession& session, std::string_view text,
                 std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (captureText(session).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(pollInterval);
  }
  return false;
}

// Returns the last screen captured whether or not it met the condition, so the caller has to check
// it; a failed test can then show what was there.
CapturedScreen waitForScreen(const TerminalSession& session,
                             const std::function<bool(const CapturedScreen&)>& expected,
                             std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  CapturedScreen screen = captureScreen(session);
  while (!expected(screen) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(pollInterval);
    screen = captureScreen(session);
  }
  return screen;
}

// Settled means two equal captures and no running process in the pane's tree. If the deadline
// passes first, the text of that moment is returned all the same.
std::string waitUntilSettled(const TerminalSession& session, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  const std::string panePid = paneValue(session, "#{pane_pid}");
  // Without a process number only the screens are compared.
  const int root = panePid.empty() ? 0 : std::atoi(panePid.c_str());
  // Captured with its escape sequences, so a change of colour alone counts as a change.
  std::string last = tmuxOutput(session, "capture-pane -p -e");
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(settleInterval);
    std::string now = tmuxOutput(session, "capture-pane -p -e");
    // A program still working through typed-ahead keys that change nothing on the
    // screen shows the same screen twice: it is settled only once it waits.
    if (now == last && (root == 0 || !anyProcessRunning(root))) break;
    last = std::move(now);
  }
  return captureText(session);
}

std::optional<int> waitForExit(const TerminalSession& session, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (paneValue(session, "#{pane_dead}") == "1") {
      const std::string signal = paneValue(session, "#{pane_dead_signal}");
      // A program ended by a signal is reported as shells do it, 128 plus the signal: 15 gives
      // 143. This is looked at first because there is no exit status to read in that case.
      if (!signal.empty() && signal != "0") return 128 + std::atoi(signal.c_str());
      return std::atoi(paneValue(session, "#{pane_dead_status}").c_str());
    }
    std::this_thread::sleep_for(pollInterval);
  }
  return std::nullopt;
}

}  // namespace quellmar::testing
