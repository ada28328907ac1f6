// The viewer changes nothing: a run through every section, traced by strace,
// opens no file for writing and creates, renames or removes none. Only the
// terminal device may be opened for writing.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/exit_harness.hpp"

namespace quellmar::testing {
namespace {

constexpr const char* tracedCalls =
    "open,openat,openat2,creat,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,rmdir,"
    "link,linkat,symlink,symlinkat,truncate,ftruncate,mknod,mknodat";

// The traced lines that write: an open with a writing or creating flag of anything
// but a terminal, and every call of the other kinds.
std::vector<std::string> writingCalls(const std::string& trace) {
  // "pid name(arguments) = result", or cut into "<unfinished ...>" and "resumed" halves
  // under -f: the call's name and its flags are on the first half.
  static const std::regex call(R"(^\d+\s+([a-z0-9_]+)\((.*)$)");
  static const std::regex writeFlags(R"(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|O_TMPFILE)");
  static const std::regex terminal(R"re("/dev/(pts/[0-9]+|tty[0-9]*|ptmx)")re");
  std::vector<std::string> found;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, call)) continue;  // exits, signals, resumptions
    const std::string name = match[1].str(), arguments = match[2].str();
    const bool opens = name == "open" || name == "openat" || name == "openat2";
    if (!opens ||
        (std::regex_search(arguments, writeFlags) && !std::regex_search(arguments, terminal)))
      found.push_back(line);  // strace printed only the calls asked for
  }
  return found;
}

// The viewer with `arguments` in `directory` under strace, the trace in trace.log.
SessionOptions tracedRun(const std::string& directory, const std::string& arguments) {
  SessionOptions options = wrappedRun(
      directory, arguments,
      "strace -f -qq -o trace.log -e trace=" + std::string(tracedCalls) + " " + QUELLMAR_BINARY);
  // LeakSanitizer cannot run under a tracer; the trace is what these tests are about.
  options.environment.push_back("ASAN_OPTIONS=detect_leaks=0");
  return options;
}

// The run ended with the terminal given back, and its trace, which names `read`,
// holds no writing call.
void expectNothingWritten(TerminalSession& session, const std::string& directory,
                          const std::string& read) {
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, directory), 0);
  const std::string trace = fileText(directory + "/trace.log");
  ASSERT_NE(trace.find(read), std::string::npos) << "no trace of the run:\n" << trace;
  for (const std::string& line : writingCalls(trace)) ADD_FAILURE() << "writes: " << line;
}

TEST(NoFileWritten, WritingCallsAreRecognised) {
  const std::string trace =
      "10 openat(AT_FDCWD, \"turn1.rst\", O_RDONLY|O_CLOEXEC) = 3\n"
      "10 openat(AT_FDCWD, \"/dev/pts/3\", O_RDWR|O_NOCTTY) = 4\n"
      "10 openat(AT_FDCWD, \"out.json\", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 5\n"
      "10 open(\"log\", O_RDWR) = -1 ENOENT (No such file or directory)\n"
      "11 renameat2(AT_FDCWD, \"a\", AT_FDCWD, \"b\", 0) = 0\n"
      "11 unlink(\"turn1.rst\") = 0\n"
      "12 openat(AT_FDCWD, \"new\", O_WRONLY|O_CREAT <unfinished ...>\n"
      "12 <... openat resumed>) = 6\n"
      "10 +++ exited with 0 +++\n";
  EXPECT_EQ(writingCalls(trace).size(), 5u);
}

TEST(NoFileWritten, BrowsingEverySectionWritesNoFile) {
  ScratchDirectory game(writeDemoDirectory("quellmar-nowrite"));
  TerminalSession session;
  ASSERT_TRUE(startSession(session, tracedRun(game.path, "turn1.rst")));
  ASSERT_TRUE(waitForText(session, "[Esc] Exit", 20s)) << captureText(session);
  const std::vector<std::vector<std::string>> tour = {
      {"Right", "End"}, {"Down", "Right"}, {"Down", "S"},  {"Right", "Down"},
      {"Down", "PgDn"}, {"Down", "Right"}, {"Down", "End"}};
  for (const auto& keys : tour) {
    sendKeys(session, keys);
    waitUntilSettled(session);
  }
  expectNothingWritten(session, game.path, "turn1.rst");
}

// --history opens the database read-only: stepping through its turns writes
// nothing, neither in it nor beside it (no journal).
TEST(NoFileWritten, BrowsingTheHistoryWritesNoFile) {
  ScratchDirectory game(writeDemoHistory("quellmar-nowrite-history"));
  TerminalSession session;
  ASSERT_TRUE(startSession(session, tracedRun(game.path, "--history history.db turn5.rst")));
  ASSERT_TRUE(waitForText(session, "turn 41 of 37-41", 20s)) << captureText(session);
  sendKeys(session, {"<", "<", "<", "<"});
  ASSERT_TRUE(waitForText(session, "turn 37 of 37-41", 20s)) << captureText(session);
  sendKeys(session, {">"});
  ASSERT_TRUE(waitForText(session, "turn 38 of 37-41", 20s)) << captureText(session);
  expectNothingWritten(session, game.path, "history.db");
}

}  // namespace
}  // namespace quellmar::testing
