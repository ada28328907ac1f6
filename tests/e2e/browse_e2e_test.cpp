// The real binary in a real terminal (tmux): the frame in text and colours, the
// browse keys in the forms terminals send, the way out (Esc, Ctrl-C, signals),
// the size notice, and a terminal given back as it was found.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/exit_harness.hpp"
#include "rules/bounded_text.hpp"
#include "rules/text.hpp"
#include "support/terminal_session.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/reference_files.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

// Seeing this text means the browse frame is drawn; not finding it after the end means the frame
// is gone. The start line "Quellmar 1.02" cannot be mistaken for it, because here " -" follows
// "1.0".
constexpr const char* title = "- Quellmar 1.0 -";
// The doubled backslashes leave \n for the shell's printf to turn into line ends. The exit tests
// look for these two lines to see that the earlier screen came back.
constexpr const char* earlierLines = "printf 'earlier line one\\nearlier line two\\n'; ";

// Owns the scratch directory: it is made with the object and removed, with whatever the program
// wrote there, by the destructor. A copy would remove the same path a second time, so keep one
// object per directory.
struct GameDirectory {
  std::string path = makeScratchDirectory("quellmar-e2e");
  ~GameDirectory() { runShellCommand("rm -rf " + shellQuoted(path)); }
};

// Starts the binary on the game in `directory` after two lines of earlier output.
// The shell stays (a dead pane shows no cursor): it reports the exit code as
// "[exit N]" and the terminal's modes on the next line. The binary's process id
// is in quellmar.pid.
bool startBrowsing(TerminalSession& session, const std::string& directory,
                   std::vector<std::string> environment = {"LANG=C.UTF-8", "TERM=tmux-256color"},
                   int columns = 80, int rows = 25) {
  SessionOptions options;
  // The inner sh writes its own process id and then becomes the binary through exec, so the id in
  // the file is the binary's; "$0" is the path given after the quoted script. Afterwards stty's
  // output is split into one word per line, and grep -x takes whole words: a mode switched off
  // reads "-echo" and does not match.
  options.command = std::string(earlierLines) +
                    "sh -c 'echo $$ >quellmar.pid; exec \"$0\" turn1.rst' " +
                    shellQuoted(QUELLMAR_BINARY) +
                    "; echo \"[exit $?]\"; stty -a | tr ' ;' '\\n\\n' | "
                    "grep -x -e icanon -e echo -e isig | sort | tr '\\n' ' '; echo; exec sleep 600";
  // turn1.rst and quellmar.pid are relative names in the command, so both resolve in this
  // directory.
  options.directory = directory;
  options.environment = std::move(environment);
  options.columns = columns;
  options.rows = rows;
  return startSession(session, options);
}

// The exit code the shell reported, or -1 when none came in time.
int reportedExit(const TerminalSession& session) {
  // This wait also guarantees that the find below succeeds, since the offset is used without a
  // check.
  if (!waitForText(session, "[exit ")) return -1;
  const std::string text = captureText(session);
  // The 6 is the length of "[exit "; atoi stops at the bracket, so "[exit 255]" gives 255.
  return std::atoi(text.c_str() + text.find("[exit ") + 6);
}

// The order is that of sort in the command of startBrowsing, with tr having joined the words by
// blanks. A terminal left without echo, line input or signal keys lacks a word, and the text is
// not found.
constexpr const char* usableModes = "echo icanon isig";

// What the process of `pidFile` has read so far (its rchar), or -1.
long bytesReadBy(const std::string& pidFile) {
  std::ifstream pidText(pidFile);
  long pid = 0;
  // A pid file that does not exist yet or is still empty ends here with -1.
  if (!(pidText >> pid)) return -1;
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string name;
  long value = 0;
  // The file holds pairs such as "rchar: 1003", so reading a word and a number in turn walks
  // through it line by line.
  while (io >> name >> value) {
    if (name == "rchar:") return value;
  }
  return -1;
}

// Waits until the process has read `count` bytes more than `before` and then
// reads nothing more for a while: keys sent before a resize are then taken before
// it, however slowly a loaded machine lets the program run.
bool waitUntilRead(const std::string& pidFile, long before, long count) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  long last = -1;
  int quiet = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    const long now = bytesReadBy(pidFile);
    // Both conditions must hold: enough bytes taken, and no reading since the last poll. With
    // before = 1000 and count = 3, a steady 1003 qualifies and a steady 1002 runs into the
    // deadline.
    if (now >= before + count && now == last) {
      // Five equal polls in a row, 20 ms apart, make about 100 ms without reading; a further read
      // starts the count again.
      if (++quiet >= 5) return true;
    } else {
      quiet = 0;
    }
    last = now;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Looks through the seven menu rows for the bar, testing a cell near either end so that one
// coloured cell is not taken for it. The result is a screen row, 5 for Ships to 11 for Scores, or
// 0 when no bar is shown, which no test expects as a row.
int highlightedMenuRow(const CapturedScreen& screen) {
  for (int row = 5; row <= 11; ++row) {
    if (attributeAt(screen, 2, row) == 15 + 16 * 4 && attributeAt(screen, 21, row) == 15 + 16 * 4)
      return row;
  }
  return 0;
}

// Right-aligns a count in five cells: 42 becomes three blanks and "42". The size is compared first
// because 5 - text.size() is unsigned and would wrap to a huge number for six digits or more.
std::string countField(int count) {
  std::string text = std::to_string(count);
  return std::string(text.size() < 5 ? 5 - text.size() : 0, ' ') + text;
}

// The whole captured screen, glyphs and colours, for comparing two states.
std::string rowsOf(const CapturedScreen& screen) {
  std::string all;
  for (int row = 1; row <= static_cast<int>(screen.rows.size()); ++row) {
    all += rowText(screen, row) + "\n";
    // The comma keeps neighbouring numbers apart, so 1 then 5 differs from 15. The width is fixed
    // at 80 columns, the size of the sessions compared this way.
    for (int column = 1; column <= 80; ++column)
      all += std::to_string(attributeAt(screen, column, row)) + ",";
    all += "\n";
  }
  return all;
}

// Gives a test a directory with the game's files, the same kind of game in memory to take expected
// values from, and a session not yet started. Members are destroyed in reverse order, so the
// session object goes before the directory its program runs in.
struct DemoBrowse : ::testing::Test {
  GameDirectory game;
  builder::DemoGame demo = builder::makeDemoGame();
  TerminalSession session;

  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test browses an unfilled
    // directory.
    ASSERT_EQ(runShellCommand(shellQuoted(QUELLMAR_DEMO_WRITER) + " " + shellQuoted(game.path)), 0);
  }

  // Starts the session at the default 80 x 25 and returns once the frame is there, so keys sent
  // next reach the browser and not the loading program. ASSERT_TRUE needs a function returning
  // void; its failure ends this helper, not the calling test.
  void browse() {
    ASSERT_TRUE(startBrowsing(session, game.path));
    ASSERT_TRUE(waitForText(session, title)) << captureText(session);
  }

  // Sends keys, waits for the screen to be as expected (when it is said how) and
  // then to settle, so a slow machine is waited for and a late change still seen.
  using Expected = std::function<bool(const CapturedScreen&)>;
  CapturedScreen after(const std::vector<std::string>& keys, const Expected& expected = {}) {
    sendKeys(session, keys);
    return settled(expected);
  }
  // Sends the bytes as they stand, for the forms of a key that tmux would not choose itself for a
  // key name.
  CapturedScreen afterBytes(std::string_view bytes, const Expected& expected = {}) {
    sendBytes(session, bytes);
    return settled(expected);
  }
  // The result of waitForScreen is not tested here: on a timeout the screen is captured as it is,
  // and the caller's comparison fails showing what was there. The settling wait follows even when
  // the expected screen has come, as a wrong extra step may come after it.
  CapturedScreen settled(const Expected& expected) {
    if (expected) waitForScreen(session, expected);
    waitUntilSettled(session);
    return captureScreen(session);
  }
};

// The demo writer takes an argument beginning with "-" as an option, never as the
// directory to fill; a directory so named is given as ./-name.
TEST(DemoWriter, AnOptionIsNeverADirectory) {
  GameDirectory scratch;
  const std::string writer = shellQuoted(QUELLMAR_DEMO_WRITER);
  // Running inside the scratch directory means that a directory made by mistake from "--help" or
  // "-x" would land where the test looks for it, and would be removed with the rest.
  const std::string in = "cd " + shellQuoted(scratch.path) + " && ";
  std::string output;
  EXPECT_EQ(runShellCommand(in + writer + " --help", &output), 0);
  EXPECT_NE(output.find("usage: quellmar-write-demo <directory>"), std::string::npos) << output;
  EXPECT_NE(runShellCommand(in + writer + " -x 2>/dev/null"), 0);
  EXPECT_FALSE(std::filesystem::exists(scratch.path + "/--help"));
  EXPECT_FALSE(std::filesystem::exists(scratch.path + "/-x"));
  EXPECT_EQ(runShellCommand(in + writer + " ./--help"), 0);
  // A turn file, not just the directory, must exist: the name was taken as a place to fill.
  EXPECT_TRUE(std::filesystem::exists(scratch.path + "/--help/turn5.rst"));
}

TEST_F(DemoBrowse, FrameInTextAndColours) {
  browse();
  const CapturedScreen screen = captureScreen(session);
  const ResultData& result = *demo.result;

  // 30 blanks and the 16 characters of the title make 46, so the title begins in column 31, whose
  // colour is tested below.
  EXPECT_EQ(rowText(screen, 1).substr(0, 46), std::string(30, ' ') + title);
  EXPECT_EQ(attributeAt(screen, 1, 1), 15 + 16 * 2);
  EXPECT_EQ(attributeAt(screen, 31, 1), 15 + 16 * 2);
  const std::string player =
      "  Player: " + trimName(raceName(*demo.reference, result.turnInfo.player)).str() + "  Turn: ";
  EXPECT_EQ(rowText(screen, 3).substr(0, player.size()), player);
  EXPECT_EQ(attributeAt(screen, 3, 3), 2);

  // The counts come from the game in memory, so a changed demo game needs no change here. Scores
  // has no count: six blanks stand for the five-cell number and the blank after it, which keeps
  // the names in line.
  const std::vector<std::string> menu = {countField(result.shipCount) + " Ships",
                                         countField(result.planetCount) + " Planets",
                                         countField(result.starbaseCount) + " Starbases",
                                         countField(result.targetCount) + " Targets",
                                         countField(result.messageCount) + " Messages",
                                         countField(result.combatCount) + " VCRs",
                                         "      Scores"};
  for (std::size_t s = 0; s < menu.size(); ++s) {
    // The first entry stands in row 5, hence the offset. Just the beginning is compared, as the
    // key help shares some of these rows.
    EXPECT_EQ(rowText(screen, static_cast<int>(s) + 5).substr(0, menu[s].size()), menu[s]);
  }
  EXPECT_EQ(highlightedMenuRow(screen), 5);
  EXPECT_EQ(attributeAt(screen, 1, 5), 2);

  EXPECT_NE(rowText(screen, 6).find("[↑]"), std::string::npos);
  // The record's name stands between these two pieces and is left out here; RecordKeysInEveryForm
  // reads it from the same row.
  EXPECT_NE(rowText(screen, 7).find("[Pos1] [←] ["), std::string::npos);
  EXPECT_NE(rowText(screen, 7).find("] [→] [End]"), std::string::npos);
  EXPECT_NE(rowText(screen, 8).find("[↓]"), std::string::npos);
  EXPECT_EQ(attributeAt(screen, 43, 6), 15);

  // Built by appending because the line characters take several bytes in UTF-8, which
  // std::string's repeat constructor cannot do. One corner piece, 78 dashes and another corner
  // piece fill the 80 columns.
  std::string separator = "├";
  for (int k = 0; k < 78; ++k) separator += "─";
  separator += "┤";
  EXPECT_EQ(rowText(screen, 12), separator);
  EXPECT_EQ(rowText(screen, 25).substr(0, 11), " [Esc] Exit");
  EXPECT_EQ(attributeAt(screen, 2, 25), 15 + 16 * 2);
  EXPECT_EQ(attributeAt(screen, 80, 25), 15 + 16 * 2);
  // While browsing, the alternate screen is on and the cursor hidden; the exit tests look for the
  // opposite of both.
  EXPECT_EQ(paneValue(session, "#{alternate_on}"), "1");
  EXPECT_EQ(paneValue(session, "#{cursor_flag}"), "0");
}

TEST_F(DemoBrowse, SectionKeysInEveryFormAndUnknownSequencesIgnored) {
  browse();
  struct Step {
    const char* what;
    std::string bytes;  // empty: the tmux key name below
    const char* keyName;
    int row;  // highlighted menu row after the step
  };
  // The steps form one walk: each row follows from the one before, starting at 5, so a step added
  // or moved changes the rows expected after it.
  const Step steps[] = {
      {"Down, keypad mode", "", "Down", 6},
      {"Down, CSI form", "\x1b[B", "", 7},
      {"Down, SS3 form", "\x1bOB", "", 8},
      {"Ctrl-Up is no key here", "\x1b[1;5A", "", 8},
      {"Alt-Down is no key here", "\x1b[1;3B", "", 8},
      {"a focus report", "\x1b[I", "", 8},
      {"Up, CSI form", "\x1b[A", "", 7},
      {"Up, SS3 form", "\x1bOA", "", 6},
      {"Up, keypad mode", "", "Up", 5},
      {"Up in the first section", "", "Up", 5},
  };
  for (const Step& step : steps) {
    // For a sequence to be ignored this holds before it is sent, so the settling wait in settled()
    // is what lets a wrong move show.
    const auto moved = [&](const CapturedScreen& s) { return highlightedMenuRow(s) == step.row; };
    const CapturedScreen screen =
        step.bytes.empty() ? after({step.keyName}, moved) : afterBytes(step.bytes, moved);
    EXPECT_EQ(highlightedMenuRow(screen), step.row) << step.what;
    EXPECT_EQ(paneValue(session, "#{pane_dead}"), "0") << step.what;
  }
  for (const char* key : {"Home", "End", "PageUp", "PageDown", "Left", "Right", "s", "x"}) {
    EXPECT_EQ(highlightedMenuRow(after({key})), 5) << key;
  }
  // These forms all begin with Esc, which alone would end the program. Row 5 therefore also shows
  // that they were read whole, since highlightedMenuRow gives 0 once the frame is gone.
  for (std::string_view bytes : {"\x1b[1~", "\x1b[7~", "\x1b[H", "\x1bOH", "\x1b[4~", "\x1b[8~",
                                 "\x1b[F", "\x1bOF", "\x1b[5~", "\x1b[6~"}) {
    EXPECT_EQ(highlightedMenuRow(afterBytes(bytes)), 5);
    EXPECT_EQ(paneValue(session, "#{pane_dead}"), "0");
  }
  // Six steps lead from row 5 to row 11; the seventh, sent below, must stay on Scores and not wrap
  // round to Ships.
  for (int k = 0; k < 6; ++k) sendKeys(session, {"Down"});
  const auto atScores = [](const CapturedScreen& s) { return highlightedMenuRow(s) == 11; };
  EXPECT_EQ(highlightedMenuRow(after({"Down"}, atScores)), 11);
}

TEST_F(DemoBrowse, RecordKeysInEveryForm) {
  browse();
  const ResultData& result = *demo.result;
  // The walk below goes Right twice from the first ship, so a third one must exist.
  ASSERT_GE(result.shipCount, 3);
  const auto shipName = [&](int number) {
    std::string name =
        trimName(fieldText(result.shipRecords[static_cast<std::size_t>(number - 1)].name)).str();
    // Padding to the 20 cells that box() reads makes the comparison exact: leftovers of a longer
    // name shown before would be noticed.
    name.resize(20, ' ');
    return name;
  };
  const auto box = [](const CapturedScreen& screen) { return cellsText(screen, 35, 7, 20); };
  EXPECT_EQ(box(captureScreen(session)), shipName(1));
  struct Step {
    std::string bytes;  // empty: the tmux key name
    const char* keyName;
    int ship;
  };
  const int last = result.shipCount;
  // Another walk in which each step starts where the last one ended: 1, 2, 3, back to 2, then the
  // last ship. Right there and Left at the first ship must change nothing.
  const Step steps[] = {
      {"", "Right", 2},      {"\x1b[C", "", 3},        {"\x1bOD", "", 2},     {"", "End", last},
      {"", "Right", last},   {"\x1b[D", "", last - 1}, {"", "Home", 1},       {"", "Left", 1},
      {"\x1b[4~", "", last}, {"\x1b[1~", "", 1},       {"\x1b[8~", "", last}, {"\x1b[7~", "", 1},
      {"\x1b[F", "", last},  {"\x1b[H", "", 1},        {"\x1bOF", "", last},  {"\x1bOH", "", 1},
  };
  for (const Step& step : steps) {
    const auto shown = [&](const CapturedScreen& s) { return box(s) == shipName(step.ship); };
    const CapturedScreen screen =
        step.bytes.empty() ? after({step.keyName}, shown) : afterBytes(step.bytes, shown);
    EXPECT_EQ(box(screen), shipName(step.ship)) << step.keyName << " " << step.bytes.substr(1);
  }
  // Each section keeps its record.
  const auto third = [&](const CapturedScreen& s) {
    return box(s) == shipName(3) && highlightedMenuRow(s) == 5;
  };
  // Right twice selects ship 3, Down leaves for the planets and Up returns. The section's row is
  // part of the condition because the box is compared with a ship's name.
  EXPECT_EQ(box(after({"Right", "Right", "Down", "Up"}, third)), shipName(3));
}

TEST_F(DemoBrowse, StoragePageAndMessagePages) {
  browse();
  ASSERT_GE(demo.result->starbaseCount, 1);
  const auto atRow = [](int row) {
    return [row](const CapturedScreen& s) { return highlightedMenuRow(s) == row; };
  };
  const auto is = [](const std::string& rows) {
    return [rows](const CapturedScreen& s) { return rowsOf(s) == rows; };
  };
  const std::string starbase = rowsOf(after({"Down", "Down"}, atRow(7)));
  // What the storage page holds is not known here, so the wait is for a screen that differs from
  // the base's own; that capture then serves as the pattern for the lower-case key.
  const std::string storage =
      rowsOf(after({"S"}, [&](const CapturedScreen& s) { return rowsOf(s) != starbase; }));
  EXPECT_NE(storage, starbase);
  // The key that ends the storage page acts as a browse key: Left at the first base.
  EXPECT_EQ(rowsOf(after({"Left"}, is(starbase))), starbase);
  EXPECT_EQ(rowsOf(after({"s"}, is(storage))), storage);
  EXPECT_EQ(highlightedMenuRow(afterBytes("\x1b[A", atRow(6))), 6);  // Up ends it, moves up

  // The Up before this left the bar in row 6, so three steps down reach the messages in row 9.
  const std::string firstPage = rowsOf(after({"Down", "Down", "Down"}, atRow(9)));
  EXPECT_EQ(highlightedMenuRow(captureScreen(session)), 9);
  EXPECT_EQ(rowsOf(after({"PageUp"})), firstPage);  // already page 0
  after({"PageDown"});
  EXPECT_EQ(rowsOf(afterBytes("\x1b[5~", is(firstPage))), firstPage);
  for (int k = 0; k < 12; ++k) sendBytes(session, "\x1b[6~");
  after({"PageDown"});  // thirteen in all: the page stops at 10
  EXPECT_EQ(paneValue(session, "#{pane_dead}"), "0");
  // Ten steps back undo exactly the ten pages reached. Had the thirteen presses been counted
  // beyond the last page, these would end at page 3.
  for (int k = 0; k < 10; ++k) sendKeys(session, {"PageUp"});
  EXPECT_EQ(rowsOf(after({"Left"}, is(firstPage))), firstPage);
}

TEST_F(DemoBrowse, EscGivesBackTheEarlierScreen) {
  browse();
  // Sent in one go, so Esc has to work after a change of section and record and not just on the
  // first screen.
  sendKeys(session, {"Down", "Right", "Escape"});
  EXPECT_EQ(reportedExit(session), 0);
  // The modes are printed after the exit code, by further commands, so they need a wait of their
  // own before the capture.
  ASSERT_TRUE(waitForText(session, usableModes));
  const std::string text = captureText(session);
  // Position 0 is required, not mere presence: the earlier output must be back at the top, with
  // nothing of the frame between it and the exit code.
  EXPECT_EQ(text.find("earlier line one\nearlier line two\n\nQuellmar 1.02\n\n[exit 0]"), 0u)
      << text;
  EXPECT_EQ(text.find(title), std::string::npos);
  EXPECT_EQ(paneValue(session, "#{alternate_on}"), "0");
  EXPECT_EQ(paneValue(session, "#{cursor_flag}"), "1");
}

TEST_F(DemoBrowse, CtrlCEndsWith255AndLeavesAUsableTerminal) {
  browse();
  sendKeys(session, {"C-c"});
  EXPECT_EQ(reportedExit(session), 255) << captureText(session);
  EXPECT_TRUE(waitForText(session, std::string("Quellmar 1.02\n\n^C\n[exit 255]\n") + usableModes))
      << captureText(session);
  EXPECT_EQ(captureText(session).find(title), std::string::npos);
  EXPECT_EQ(paneValue(session, "#{alternate_on}"), "0");
  EXPECT_EQ(paneValue(session, "#{cursor_flag}"), "1");
}

TEST_F(DemoBrowse, CtrlCWhileLoadingEndsWith255) {
  SessionOptions options;
  options.directory = game.path;
  // A star chart from a FIFO whose writer (the shell, by fd 3) sends nothing: reading
  // it waits, and the load stands still.
  options.command = "mkfifo chart.pipe; exec 3<>chart.pipe; " + shellQuoted(QUELLMAR_BINARY) +
                    " turn1.rst chart.pipe; echo \"[exit $?]\"; exec sleep 600";
  ASSERT_TRUE(startSession(session, options));
  // Ctrl-C must find the program running: sent sooner, it could stop the shell while that is still
  // preparing the pipe.
  ASSERT_TRUE(waitForText(session, "Quellmar 1.02"));
  sendKeys(session, {"C-c"});
  EXPECT_EQ(reportedExit(session), 255);
  EXPECT_NE(captureText(session).find("\nQuellmar 1.02\n\n^C\n[exit 255]"), std::string::npos)
      << captureText(session);
}

TEST_F(DemoBrowse, SignalsAndCrashesRestoreAndEndAsTheSignalWould) {
  // 11 and 6 stand for a crash: the terminal is given back before the signal's course.
  for (int signalNumber : {15, 1, 2, 11, 6}) {
    // A signal ends the program, so each one gets a session of its own; the pid file is written
    // anew by each start.
    TerminalSession signalled;
    ASSERT_TRUE(startBrowsing(signalled, game.path));
    ASSERT_TRUE(waitForText(signalled, title));
    runShellCommand("kill -" + std::to_string(signalNumber) + " $(cat " +
                    shellQuoted(game.path + "/quellmar.pid") + ")");
    // A shell reports a process ended by signal n as 128 + n: 143 for 15, 139 for 11. Signal 2 is
    // the exception, ending with 255 just as the Ctrl-C key does.
    const int expected = signalNumber == 2 ? 255 : 128 + signalNumber;
    EXPECT_EQ(reportedExit(signalled), expected) << "signal " << signalNumber;
    EXPECT_TRUE(waitForText(signalled, usableModes)) << captureText(signalled);
    EXPECT_EQ(paneValue(signalled, "#{alternate_on}"), "0") << "signal " << signalNumber;
    EXPECT_EQ(paneValue(signalled, "#{cursor_flag}"), "1") << "signal " << signalNumber;
    EXPECT_NE(captureText(signalled).find("earlier line two"), std::string::npos);
    expectBracketedPasteOff(signalled);
  }
}

TEST_F(DemoBrowse, SmallTerminalShowsTheNoticeUntilResized) {
  ASSERT_TRUE(startBrowsing(session, game.path, {"LANG=C.UTF-8", "TERM=tmux-256color"}, 70, 20));
  ASSERT_TRUE(waitForText(session, "80 x 25")) << captureText(session);
  const std::string notice = captureText(session);
  EXPECT_NE(notice.find("70 x 20"), std::string::npos) << notice;
  EXPECT_EQ(notice.find(title), std::string::npos);
  const std::string pidFile = game.path + "/quellmar.pid";
  const long before = bytesReadBy(pidFile);
  ASSERT_GE(before, 0);
  sendKeys(session, {"Down"});  // no key but Esc acts while the notice shows
  // A Down key arrives as three bytes, Esc included. Without this wait the resize could overtake
  // it, and the key would then move the bar to row 6 in the full frame.
  ASSERT_TRUE(waitUntilRead(pidFile, before, 3));

  resizeSession(session, 80, 25);
  ASSERT_TRUE(waitForText(session, title)) << captureText(session);
  waitUntilSettled(session);
  const CapturedScreen screen = captureScreen(session);
  EXPECT_EQ(highlightedMenuRow(screen), 5);
  EXPECT_EQ(rowText(screen, 25).substr(0, 11), " [Esc] Exit");
  EXPECT_EQ(captureText(session).find("70 x 20"), std::string::npos);

  // One column too few is enough for the notice to return, and a terminal larger than 80 x 25
  // shows the frame again.
  resizeSession(session, 79, 25);
  ASSERT_TRUE(waitForText(session, "79 x 25"));
  resizeSession(session, 100, 30);
  ASSERT_TRUE(waitForText(session, title));
  sendKeys(session, {"Escape"});
  EXPECT_EQ(reportedExit(session), 0);
}

TEST_F(DemoBrowse, ExportedSizeVariablesDoNotHideTheTerminalsSize) {
  // The pane keeps the default 80 x 25 while the variables claim 70 x 20. The frame appears only
  // if the real size counts, and the notice after the resize must name the new real width.
  ASSERT_TRUE(startBrowsing(session, game.path,
                            {"LANG=C.UTF-8", "TERM=tmux-256color", "LINES=20", "COLUMNS=70"}));
  ASSERT_TRUE(waitForText(session, title)) << captureText(session);
  resizeSession(session, 79, 25);
  EXPECT_TRUE(waitForText(session, "79 x 25")) << captureText(session);
}

TEST_F(DemoBrowse, OtherTerminalTypesAndLocales) {
  struct Case {
    const char* term;
    const char* lang;
    bool reprintsEarlierLines;  // no alternate screen: our lines are written again
    int highlight;              // the menu bar's colours as captured; -1: no colour
  };
  const Case cases[] = {
      {"xterm", "C.UTF-8", false, 15 + 16 * 4},  // 8 colours: bright as bold
      {"xterm-256color", "C.UTF-8", false, 15 + 16 * 4},
      {"vt100", "C.UTF-8", true, -1},
      {"linux", "C.UTF-8", true, 15 + 16 * 4},
      {"tmux-256color", "C", false, 15 + 16 * 4},  // line drawing from the terminal's own set
  };
  for (const Case& c : cases) {
    TerminalSession typed;
    ASSERT_TRUE(startBrowsing(typed, game.path,
                              {std::string("LANG=") + c.lang, std::string("TERM=") + c.term}));
    ASSERT_TRUE(waitForText(typed, title)) << c.term << "\n" << captureText(typed);
    const CapturedScreen screen = captureScreen(typed);
    EXPECT_EQ(cellsText(screen, 1, 12, 3), "├──") << c.term << " " << c.lang;
    EXPECT_EQ(cellsText(screen, 80, 12, 1), "┤") << c.term << " " << c.lang;
    EXPECT_EQ(cellsText(screen, 43, 6, 3), "[↑]") << c.term << " " << c.lang;
    // Column 2 of row 5 lies inside the bar on the first menu entry, so this one cell tells how
    // the terminal type renders the highlight.
    EXPECT_EQ(attributeAt(screen, 2, 5), c.highlight) << c.term;
    sendKeys(typed, {"Down", "Escape"});
    EXPECT_EQ(reportedExit(typed), 0) << c.term;
    const std::string text = captureText(typed);
    EXPECT_NE(text.find("Quellmar 1.02"), std::string::npos) << c.term << "\n" << text;
    EXPECT_EQ(text.find(title), std::string::npos) << c.term << "\n" << text;
    // Without an alternate screen only our own lines can come back.
    EXPECT_EQ(text.find("earlier line") == std::string::npos, c.reprintsEarlierLines) << c.term;
  }
}

TEST_F(DemoBrowse, NoTerminalIsAnError) {
  std::string output;
  // Input comes from /dev/null and both outputs go to a file, so none of the three is a terminal.
  // The exit code is printed before the report, which is why the output must begin with "1" and a
  // line end.
  runShellCommand("cd " + shellQuoted(game.path) + " && " + shellQuoted(QUELLMAR_BINARY) +
                      " turn1.rst </dev/null >report 2>&1; echo $?; cat report",
                  &output);
  EXPECT_EQ(output.substr(0, 2), "1\n");
  EXPECT_NE(output.find("Quellmar 1.02"), std::string::npos) << output;
  EXPECT_NE(output.find("Error: "), std::string::npos) << output;
  EXPECT_NE(output.find("terminal"), std::string::npos) << output;
  // With the output in a file, not even a sequence to set up or restore a screen may be written.
  EXPECT_EQ(output.find('\x1b'), std::string::npos);
}

TEST_F(DemoBrowse, UnusableTerminalTypesAreAnError) {
  struct Case {
    std::string term;
    std::string report;
  };
  const Case cases[] = {
      {"no-such-terminal", "Error: cannot use the terminal type \"no-such-terminal\""},
      {"dumb", "Error: the terminal type \"dumb\" cannot place the cursor"},
  };
  for (const Case& c : cases) {
    TerminalSession typed;
    ASSERT_TRUE(startBrowsing(typed, game.path, {"LANG=C.UTF-8", "TERM=" + c.term}));
    // No wait for the frame comes first, as none is drawn: the program reports the terminal type
    // and ends.
    EXPECT_EQ(reportedExit(typed), 1) << c.term;
    EXPECT_NE(captureText(typed).find("Quellmar 1.02\n\n" + c.report + "\n[exit 1]"),
              std::string::npos)
        << captureText(typed);
  }
}

TEST_F(DemoBrowse, ControlBytesFromTheFileNeverReachTheTerminal) {
  // Two sequences a terminal would obey: one sets the window title, ended by the bell byte, the
  // other clears the screen.
  const std::string hostile = "\x1b]0;pwned\x07\x1b[2J";
  // Player numbers start at 1 and the array at 0. The blanks written first clear the old name, and
  // the field must hold at least the 14 bytes copied in.
  auto& name = demo.reference->raceShortNames[demo.result->turnInfo.player - 1];
  std::fill(name.begin(), name.end(), ' ');
  std::copy(hostile.begin(), hostile.end(), name.begin());
  // Replaces the files SetUp wrote, and so has to come before browse() starts the program on them.
  builder::writeGameDirectory(game.path, *demo.result, *demo.reference, demo.layout);
  browse();
  EXPECT_EQ(paneValue(session, "#{pane_title}").find("pwned"), std::string::npos);
  // Bell and Esc bytes show as their glyphs: a name neither rings nor steers.
  EXPECT_NE(rowText(captureScreen(session), 3).find("  Player: ←]0;pwned•←[2J  Turn:"),
            std::string::npos)
      << captureText(session);
}

}  // namespace
}  // namespace quellmar
