// quellmar-diff as the shell runs it, on pairs of turns written by the turn
// builder: the report and its exit code, the bad pairs, and loading failures
// reported exactly as the viewer reports them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "export/program_run.hpp"
#include "turn_builder/result_file.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar::testing {
namespace {

// The arguments are one string that the shell splits, so a test quotes whatever the shell would
// otherwise expand.
ProgramRun runDiff(const GameDirectory& dir, const std::string& arguments) {
  return runIn(dir, QUELLMAR_DIFF_BINARY, arguments);
}

// The demo's reference files, its turn as turn1.rst and the next as turn2.rst.
struct PairDirectory : GameDirectory {
  // The base class is built before this member, so the demo turn already exists when the next turn
  // is derived from it. The constructor body runs last and finds both turns ready.
  std::unique_ptr<ResultData> next = builder::makeNextDemoTurn(*demo.result);
  PairDirectory() { writeTurns(); }
  // Writes everything again from memory. A test that changes a turn or the reference data after
  // construction must call this before it runs the program, or the program reads the files the
  // constructor wrote.
  void writeTurns() {
    writeDemo("turn1.rst");
    write("turn2.rst", builder::buildResultFile(*next));
  }
};

TEST(DiffProgram, WritesTheReportAndEndsWithZero) {
  PairDirectory dir;
  const ProgramRun run = runDiff(dir, "turn1.rst turn2.rst");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.substr(0, run.out.find("Ships")),
            "Player 4, Halvek Clans\n"
            "Old turn 37, 11-22-3017 21:04:37, turn1.rst\n"
            "New turn 38, 11-23-3017 20:15:09, turn2.rst\n"
            "Standing\n"
            "  your score 524 -> 534 (+10), rank 7 -> 7\n"
            "  race 3 Orrin Tribunal: score 704 -> 824 (+120)\n");
  // The leading line break ties the match to the start of a line, and the two lines together show
  // that the change stands directly under its ship.
  EXPECT_NE(run.out.find("\n  44 \"Hollow Crown\" (Eskar Class Carrier)\n    damage 12 -> 30\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("\n  201 \"Tribunal Verdict\" (Ivel Class Cruiser), moved 5 LY\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("\nMessages 12 -> 3, 3 new\n  1 Welcome to turn 38, Halvek commander.\n"),
            std::string::npos);
  // The sections in the viewer's menu order.
  std::size_t at = 0;
  // Each search starts where the previous title was found, so a title that stands too early is not
  // found. Messages and VCRs end in a space because their counts follow on the same line.
  for (const char* title : {"\nShips\n", "\nPlanets\n", "\nStarbases\n", "\nTargets\n",
                            "\nMessages ", "\nVCRs ", "\nScores\n"}) {
    const std::size_t found = run.out.find(title, at);
    ASSERT_NE(found, std::string::npos) << title;
    at = found;
  }
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);  // never colour into a pipe or file
}

TEST(DiffProgram, APairWithoutChangeGivesTheHeaderAlone) {
  PairDirectory dir;
  *dir.next = *dir.demo.result;
  // Lowered only after the turn was copied over the next one, so the pair is 36 and 37 with equal
  // records. Were both 37, the program would warn and the check for an empty error stream would
  // fail.
  dir.demo.result->turnInfo.turn = 36;
  dir.writeTurns();
  const ProgramRun run = runDiff(dir, "turn1.rst turn2.rst ignore");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "Player 4, Halvek Clans\n"
            "Old turn 36, 11-22-3017 21:04:37, turn1.rst\n"
            "New turn 37, 11-22-3017 21:04:37, turn2.rst\n");
  // This run names no chart and puts the flag first. The sections remain in the JSON with empty
  // lists, whereas the text report leaves them out.
  const auto json = nlohmann::json::parse(runDiff(dir, "--json turn1.rst turn2.rst").out);
  for (const char* section : {"ships", "planets", "starbases", "targets"}) {
    EXPECT_EQ(json[section]["new"].size(), 0u);
    EXPECT_EQ(json[section]["gone"].size(), 0u);
    EXPECT_EQ(json[section]["changed"].size(), 0u);
  }
  EXPECT_EQ(json["messages"]["new"].size(), 0u);
  EXPECT_EQ(json["scores"]["changed"].size(), 0u);
}

TEST(DiffProgram, JsonHoldsTheChangesWithTheExportsNamesAndTypes) {
  PairDirectory dir;
  const ProgramRun run = runDiff(dir, "turn1.rst turn2.rst --json");
  EXPECT_EQ(run.exitCode, 0);
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["old"]["turn"], 37);
  EXPECT_EQ(json["new"]["turn"], 38);
  EXPECT_EQ(json["new"]["playerName"], "Halvek Clans");
  EXPECT_EQ(json["starChart"], "XYPLAN.DAT");
  EXPECT_EQ(
      json["ships"]["new"][1],
      nlohmann::json({{"id", 160}, {"name", "Ashen Wake"}, {"hullName", "Eskar Class Freighter"}}));
  EXPECT_EQ(json["ships"]["gone"][1]["id"], 148);
  const auto& damaged = json["ships"]["changed"][1];
  EXPECT_EQ(damaged["id"], 44);
  // The whole list is compared, so damage must be the only change and must carry no further key.
  // Parsing a literal avoids the doubt whether nested braces mean an array of one object or the
  // object itself.
  EXPECT_EQ(damaged["changes"],
            nlohmann::json::parse(R"([{"field": "damage", "old": 12, "new": 30}])"));
  const auto& moved = json["targets"]["changed"][0];
  EXPECT_EQ(moved["distance"], 5.0);
  EXPECT_EQ(moved["changes"][2]["field"], "location");
  EXPECT_TRUE(moved["changes"][2]["old"].is_string());
  EXPECT_EQ(json["planets"]["new"][0], nlohmann::json({{"planetId", 102}, {"name", "Thrazun"}}));
  EXPECT_EQ(json["starbases"]["gone"][0]["planetName"], "Gomiur");
  EXPECT_EQ(json["messages"]["new"][2],
            nlohmann::json({{"message", 3}, {"firstLine", "Host: turn 38 processed."}}));
  // The inner braces make an array, so "new" must be the list [2] and not the number 2.
  EXPECT_EQ(json["combat"], nlohmann::json({{"oldCount", 5}, {"newCount", 2}, {"new", {2}}}));
  // A score change also carries its difference, 534 - 524 = 10, which the damage change above does
  // not.
  EXPECT_EQ(json["scores"]["changed"][1]["changes"][1],
            nlohmann::json({{"field", "score"}, {"old", 524}, {"new", 534}, {"difference", 10}}));
}

TEST(DiffProgram, TurnsOfDifferentPlayersAreRefused) {
  PairDirectory dir;
  // The constructor has already written a turn of player 4, so the changed player reaches
  // turn2.rst only through writeTurns.
  dir.next->turnInfo.player = 5;
  dir.writeTurns();
  const ProgramRun run = runDiff(dir, "turn1.rst turn2.rst");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Error: turn2.rst: a turn of player 5, turn1.rst is of player 4\n");
}

TEST(DiffProgram, AnOldTurnThatIsNotOlderIsComparedWithAWarning) {
  PairDirectory dir;
  // The pair is given in reverse, which warns but still compares: ship 148, gone in the forward
  // comparison, is reported as new here.
  const ProgramRun run = runDiff(dir, "turn2.rst turn1.rst");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "Warning: turn2.rst: turn 38 is not older than turn 37 of turn1.rst\n");
  EXPECT_NE(run.out.find("\n  new 148 \"Pilgrim Spark\""), std::string::npos);
  // An equal turn number counts as not older, so comparing a file with itself warns too.
  EXPECT_EQ(runDiff(dir, "turn1.rst turn1.rst").err,
            "Warning: turn1.rst: turn 37 is not older than turn 37 of turn1.rst\n");
}

TEST(DiffProgram, UsageAndVersion) {
  GameDirectory empty;  // no game files: none is needed
  // The question mark is quoted so that the shell cannot take it for a file name pattern.
  for (const char* flag : {"'-?'", "-h", "--help"}) {
    const ProgramRun run = runDiff(empty, flag);
    EXPECT_EQ(run.exitCode, 0) << flag;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "Usage: quellmar-diff <old-rst> <new-rst> [<xyplan.dat>|ignore] [--json] [--all]")
        << flag;
    EXPECT_EQ(run.err, "") << flag;
  }
  const ProgramRun version = runDiff(empty, "--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "quellmar-diff 1.02\n");
}

TEST(DiffProgram, CommandLineErrors) {
  GameDirectory empty;
  // None of the named files exists in the empty directory, so these errors must come before any
  // file is opened. Flags do not count as files: "--json turn1.rst" still lacks one. Four names
  // exceed the two turns and the optional chart, and a repeated --json is refused with the same
  // text.
  const std::pair<const char*, const char*> cases[] = {
      {"", "Error: missing parameter\n"},
      {"turn1.rst", "Error: missing parameter\n"},
      {"--json turn1.rst", "Error: missing parameter\n"},
      {"a b c d", "Error: too many parameters\n"},
      {"a b --json --json", "Error: too many parameters\n"},
  };
  for (const auto& [arguments, error] : cases) {
    const ProgramRun run = runDiff(empty, arguments);
    EXPECT_EQ(run.exitCode, 1) << arguments;
    EXPECT_EQ(run.err, error) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
  }
}

// A report that cannot be written out whole is a failure, not a success.
TEST(DiffProgram, OutputThatCannotBeWrittenEndsWithExitCode1) {
  // On Linux each write to /dev/full fails as if the disk were full. Buffered output may meet that
  // failure only when it is flushed, so both formats are tried.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  PairDirectory dir;
  for (const char* format : {"", " --json"}) {
    // The command sends standard output to the full device itself instead of collecting it through
    // runDiff. The file names are relative, so the game directory must be the working directory.
    const std::string command = std::string("'") + QUELLMAR_DIFF_BINARY + "' turn1.rst turn2.rst" +
                                format + " </dev/null >/dev/full 2>stderr.txt";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code; WEXITSTATUS has a meaning only once
    // WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << format;
    EXPECT_EQ(fileText(dir.path / "stderr.txt"), "Error: cannot write to standard output\n");
  }
}

// A file named like a flag is still a turn file when named as a path.
TEST(DiffProgram, AFileNamedLikeAFlagIsOpenedByItsPath) {
  PairDirectory dir;
  std::filesystem::rename(dir.path / "turn1.rst", dir.path / "--help");
  // With "./" in front the argument no longer starts with a dash, and the report repeats the path
  // as it was given.
  const ProgramRun run = runDiff(dir, "./--help turn2.rst");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("Old turn 37, 11-22-3017 21:04:37, ./--help\n"), std::string::npos);
}

// The first failure in the viewer's loading order, with the viewer's report and
// exit code; the new turn is loaded last.
TEST(DiffProgram, LoadingFailsAsTheViewerFails) {
  // Each case spoils a freshly written directory, then names the arguments for both programs. The
  // viewer takes a single turn, so it is given the one whose loading is to fail, or turn1.rst when
  // a shared file is at fault.
  struct Case {
    const char* name;
    std::function<void(PairDirectory&)> spoil;
    const char* diffArguments;
    const char* viewerArguments;
  } cases[] = {
      {"missing race names", [](PairDirectory& d) { d.remove("RACE.NM"); }, "turn1.rst turn2.rst",
       "turn1.rst"},
      {"damaged hull list",
       [](PairDirectory& d) { d.write("HULLSPEC.DAT", std::vector<std::uint8_t>(100, 0)); },
       "turn1.rst turn2.rst", "turn1.rst"},
      {"missing star chart", [](PairDirectory&) {}, "turn1.rst turn2.rst nochart.dat",
       "turn1.rst nochart.dat"},
      {"missing old turn", [](PairDirectory& d) { d.remove("turn1.rst"); }, "turn1.rst turn2.rst",
       "turn1.rst"},
      {"damaged new turn",
       [](PairDirectory& d) { d.write("turn2.rst", std::vector<std::uint8_t>(40, 0)); },
       "turn1.rst turn2.rst", "turn2.rst"},
      {"missing new turn", [](PairDirectory& d) { d.remove("turn2.rst"); }, "turn1.rst turn2.rst",
       "turn2.rst"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PairDirectory dir;
    c.spoil(dir);
    const ProgramRun diff = runDiff(dir, c.diffArguments);
    // The viewer's own run supplies the expected text and code, so the test holds no copy of the
    // messages.
    const ProgramRun viewer = runIn(dir, QUELLMAR_BINARY, c.viewerArguments);
    EXPECT_EQ(diff.err, viewer.err);
    EXPECT_EQ(diff.exitCode, viewer.exitCode);
    // Equal results alone would also pass if both programs succeeded, so failure is asked for
    // separately.
    EXPECT_NE(diff.exitCode, 0);
    EXPECT_EQ(diff.out, "");
  }
}

// Names and texts holding every control byte come out as their glyphs, in the text
// report and in the JSON; no control byte of a file reaches the output.
TEST(DiffProgram, NoControlByteOfAFileReachesTheOutput) {
  PairDirectory dir;
  std::string hostile;
  // Appending single characters keeps the zero byte, which would end a string literal taken as a C
  // string.
  for (int c = 0; c < 32; ++c) hostile += static_cast<char>(c);
  // These bytes add DEL and two terminal sequences, one opened by the single byte CSI and one by
  // ESC, for 43 bytes in all.
  hostile += "\x7f\x9b[2J\x1b]0;t\x07";
  // Fills the whole field, leaving no terminator, and wraps round the 43 bytes. The starting
  // offsets differ so that short fields hold different parts: from 20, the first byte is 0x14 and
  // the one at index 23 is byte 0 again.
  auto fill = [&](auto& field, std::size_t from) {
    for (std::size_t i = 0; i < field.size(); ++i) field[i] = hostile[(from + i) % hostile.size()];
  };
  ResultData& next = *dir.next;
  fill(next.shipRecords[1].name, 0);                    // a changed name
  fill(next.shipRecords[next.shipCount - 1].name, 20);  // a new ship's name
  fill(next.targetRecords[0].name, 8);
  fill(dir.demo.reference->planetNames[101], 3);    // the new planet 102
  fill(dir.demo.reference->raceShortNames[3], 12);  // the player's race
  fill(dir.demo.reference->hullSpecs[21].name, 5);  // the hull of the reused ID 90
  builder::setMessageText(next.messageEntries[0], builder::encodeMessageText(hostile + "\n"));
  // The reference names were changed as well, and this call writes them out together with both
  // turns.
  dir.writeTurns();
  for (const char* format : {"", "--json"}) {
    SCOPED_TRACE(format);
    const ProgramRun run = runDiff(dir, std::string("turn1.rst turn2.rst ") + format);
    EXPECT_EQ(run.exitCode, 0);
    // Without a minimum size the loop below would pass on an empty report.
    EXPECT_GT(run.out.size(), 1000u);
    for (std::size_t i = 0; i < run.out.size(); ++i) {
      const auto byte = static_cast<unsigned char>(run.out[i]);
      // A line feed is the one control byte let through, since the output needs it to end its
      // lines.
      ASSERT_TRUE(byte >= 0x20 || byte == '\n') << "byte " << int(byte) << " at " << i;
      ASSERT_NE(byte, 0x7F) << i;
      // C1 controls in UTF-8 are C2 80 to C2 9F.
      if (byte == 0xC2 && i + 1 < run.out.size()) {
        // The second byte decides: the cent sign, C2 A2, passes, while C2 9B, the UTF-8 form of
        // CSI, does not.
        ASSERT_FALSE(static_cast<unsigned char>(run.out[i + 1]) < 0xA0) << i;
      }
    }
  }
  // The glyphs stand where the bytes stood: CSI as a cent sign, ESC as an arrow.
  const ProgramRun text = runDiff(dir, "turn1.rst turn2.rst");
  // The printable bytes between the controls must survive unchanged, so the sequence stays
  // readable but has lost its effect.
  EXPECT_NE(text.out.find("\u00A2[2J\u2190]0"), std::string::npos);
  EXPECT_TRUE(nlohmann::json::accept(runDiff(dir, "turn1.rst turn2.rst --json").out));
}

}  // namespace
}  // namespace quellmar::testing
