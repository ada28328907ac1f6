// Running the real binary in tmux inside a small shell wrapper that records the
// terminal settings before and after the run and the program's exit status, so a
// test can show that however the program ends, the terminal is left usable.
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/terminal_session.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/reference_files.hpp"

namespace quellmar::testing {

inline std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A scratch directory holding the demo game (turn1.rst and the reference files).
inline std::string writeDemoDirectory(std::string_view prefix) {
  const std::string directory = makeScratchDirectory(prefix);
  const builder::DemoGame game = builder::makeDemoGame();
  builder::writeGameDirectory(directory, *game.result, *game.reference, game.layout);
  return directory;
}

// A scratch directory holding the demo game as its writer makes it: turn1.rst to
// turn5.rst and the reference files.
inline std::string writeDemoTurns(std::string_view prefix) {
  const std::string directory = makeScratchDirectory(prefix);
  EXPECT_EQ(runShellCommand(shellQuoted(QUELLMAR_DEMO_WRITER) + " " + shellQuoted(directory)), 0);
  return directory;
}

// The same with each of the five turns kept in history.db.
inline std::string writeDemoHistory(std::string_view prefix) {
  const std::string directory = makeScratchDirectory(prefix);
  std::string made = shellQuoted(QUELLMAR_DEMO_WRITER) + " . >/dev/null";
  for (int turn = 1; turn <= 5; ++turn)
    made += " && " + shellQuoted(QUELLMAR_EXPORT_BINARY) + " --sqlite history.db turn" +
            std::to_string(turn) + ".rst";
  EXPECT_EQ(runShellCommand("cd " + shellQuoted(directory) + " && " + made), 0);
  return directory;
}

// A scratch directory that is removed with the test.
struct ScratchDirectory {
  std::string path;
  explicit ScratchDirectory(std::string directory) : path(std::move(directory)) {}
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory() {
    if (!path.empty()) runShellCommand("rm -rf " + shellQuoted(path));
  }
};

inline constexpr const char* beforeRunLine = "plain line before the run";
inline constexpr const char* afterRunLine = "the wrapper has seen the run end";

// The pane's command: settings and a plain line before, the program with
// `arguments`, its status and the settings after, a line to say so; then the pane
// stays alive, as the player's shell would, since tmux reports a dead pane's
// cursor as hidden. `program` replaces the binary (strace in front of it, for one).
inline SessionOptions wrappedRun(const std::string& directory, const std::string& arguments,
                                 const std::string& program = QUELLMAR_BINARY) {
  SessionOptions options;
  options.directory = directory;
  options.command = "stty -g > stty.before; echo '" + std::string(beforeRunLine) + "'; " + program +
                    " " + arguments + "; echo $? > status; stty -g > stty.after; echo '" +
                    afterRunLine + "'; exec sleep 600";
  return options;
}

// The program started by the pane's shell: the shell's only child.
inline int programPid(const TerminalSession& session) {
  const std::string shell = paneValue(session, "#{pane_pid}");
  DIR* processes = opendir("/proc");
  int found = -1;
  for (dirent* entry = processes ? readdir(processes) : nullptr; entry != nullptr;
       entry = readdir(processes)) {
    const std::string stat = fileText(std::string("/proc/") + entry->d_name + "/stat");
    // pid (name) state ppid ...: the name may hold blanks, so read after the last ')'.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 1));
    std::string state, parent;
    rest >> state >> parent;
    if (parent == shell) found = std::atoi(entry->d_name);
  }
  if (processes) closedir(processes);
  return found;
}

// After the run, the shell's terminal echoes a paste: with bracketed paste left
// on, its marks too.
inline void expectBracketedPasteOff(const TerminalSession& session) {
  pasteText(session, "pasted after the run");
  EXPECT_TRUE(waitForText(session, "pasted after the run")) << captureText(session);
  EXPECT_EQ(captureText(session).find("[200~"), std::string::npos) << "bracketed paste left on";
}

// After the run has ended: the program's status as its shell saw it (128 + the
// signal for a signal), and the terminal as usable as before.
inline int expectTerminalGivenBack(const TerminalSession& session, const std::string& directory) {
  EXPECT_TRUE(waitForText(session, afterRunLine, 10s)) << "the run did not end:\n"
                                                       << captureText(session);
  const std::string before = fileText(directory + "/stty.before");
  EXPECT_FALSE(before.empty());
  EXPECT_EQ(fileText(directory + "/stty.after"), before) << "terminal settings changed";
  EXPECT_EQ(paneValue(session, "#{alternate_on}"), "0") << "alternate screen not left";
  EXPECT_EQ(paneValue(session, "#{cursor_flag}"), "1") << "cursor left hidden";
  EXPECT_NE(captureText(session).find(beforeRunLine), std::string::npos)
      << "the screen from before the run is not back";
  expectBracketedPasteOff(session);
  const std::string status = fileText(directory + "/status");
  return status.empty() ? -1 : std::atoi(status.c_str());
}

}  // namespace quellmar::testing
