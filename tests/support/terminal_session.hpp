// Drives a program in a real terminal: a tmux server of its own (a socket name
// unique to the test), one pane of a given size running a shell command. Keys go
// in with tmux key names or raw bytes; the screen comes back as text or as cells
// with their PC colours, so a test reads what the player sees.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmar::testing {

using namespace std::chrono_literals;

struct SessionOptions {
  std::string command;    // run by the pane's shell; the pane stays after it ends
  std::string directory;  // the command's working directory; empty: the current one
  int columns = 80;
  int rows = 25;
  std::vector<std::string> environment{"LANG=C.UTF-8", "TERM=tmux-256color"};  // NAME=value
};

// Owns the tmux server: ending the session (or the test) kills it.
struct TerminalSession {
  std::string socket;
  std::string scratch;  // a directory of the session's own (its tmux configuration)
  bool running = false;

  TerminalSession() = default;
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;
  ~TerminalSession();
};

// A cell as captured: its glyph (one UTF-8 character) and PC colours 0 to 15,
// foreground and background; -1 for the terminal's default colour.
struct CapturedCell {
  std::string glyph = " ";
  int foreground = -1;
  int background = -1;
};

struct CapturedScreen {
  std::vector<std::vector<CapturedCell>> rows;  // rows[r - 1][c - 1]
};

// Runs a shell command; its exit status, standard output in `output` if given.
int runShellCommand(const std::string& command, std::string* output = nullptr);
std::string shellQuoted(std::string_view text);
// A fresh directory under the system's temporary directory.
std::string makeScratchDirectory(std::string_view prefix);

bool startSession(TerminalSession& session, const SessionOptions& options);
void endSession(TerminalSession& session);

// Key names as tmux knows them ("Down", "Escape", "C-c", "S", "Home"), one by one.
void sendKeys(const TerminalSession& session, const std::vector<std::string>& keys);
// Bytes as the terminal would send them, e.g. "\x1b[1~".
void sendBytes(const TerminalSession& session, std::string_view bytes);
// Text pasted as tmux pastes: between the bracketed paste marks when the program
// has asked for them, else as it is.
void pasteText(const TerminalSession& session, std::string_view text);
void resizeSession(const TerminalSession& session, int columns, int rows);

// The visible screen, one line per row, trailing blanks cut.
std::string captureText(const TerminalSession& session);
CapturedScreen captureScreen(const TerminalSession& session);
// A row's glyphs, 1-based, as UTF-8 text; blanks kept.
std::string rowText(const CapturedScreen& screen, int row);
// The first row that holds `text`, 1-based; 0 when none does.
int rowOf(const CapturedScreen& screen, std::string_view text);
// The glyphs of `length` cells of a row from a column (1-based), as UTF-8 text;
// cells beyond the captured end of the row read as blanks.
std::string cellsText(const CapturedScreen& screen, int column, int row, int length);
// The PC attribute of a cell (foreground + 16 x background), -1 for defaults.
int attributeAt(const CapturedScreen& screen, int column, int row);

// A tmux format of the pane, e.g. "#{alternate_on}", "#{cursor_flag}".
std::string paneValue(const TerminalSession& session, std::string_view format);

// Polls until the text is on the screen; false after the timeout.
bool waitForText(const TerminalSession& session, std::string_view text,
                 std::chrono::milliseconds timeout = 5s);
// Polls until the captured screen is as expected; returns the last capture.
CapturedScreen waitForScreen(const TerminalSession& session,
                             const std::function<bool(const CapturedScreen&)>& expected,
                             std::chrono::milliseconds timeout = 5s);
// Polls until two captures some time apart agree; returns the last one.
std::string waitUntilSettled(const TerminalSession& session,
                             std::chrono::milliseconds timeout = 5s);
// Polls until the command has ended; its exit status, or nothing on timeout.
// A command ended by a signal gives 128 + the signal's number.
std::optional<int> waitForExit(const TerminalSession& session,
                               std::chrono::milliseconds timeout = 5s);

}  // namespace quellmar::testing
