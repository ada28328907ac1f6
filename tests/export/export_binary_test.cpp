// quellmar-export as the shell runs it: on the demo game it writes one JSON document
// and each CSV section holding what the turn builder wrote; it fails as the viewer
// does, with the same report and exit code and nothing on standard output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include <functional>
#include <nlohmann/json.hpp>

#include "export_testing.hpp"
#include "program_run.hpp"
#include "rules/cp437.hpp"
#include "rules/text.hpp"

namespace quellmar::testing {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Pairs a JSON key with a function reading the same member from a record. Widening to a signed
// 64-bit number lets members of different widths, and the negative destination offsets, share one
// function type. The lists below are the expected side of the comparison, and their order matters
// only for the order of failure reports.
template <typename Record>
using Fields = std::vector<std::pair<std::string, std::function<std::int64_t(const Record&)>>>;

// The key is the member's own name, as the code spells it.
#define FIELD(Record, member)                                                    \
  {                                                                              \
#member, [](const Record& r) { return static_cast<std::int64_t>(r.member); } \
  }

// Holds the plain numbers only. Name and friendly code are text and are compared on their own in
// the test. A member added to the record is not checked until it is listed here.
const Fields<ShipRecord> shipFields = {
    FIELD(ShipRecord, id),
    FIELD(ShipRecord, owner),
    FIELD(ShipRecord, warp),
    FIELD(ShipRecord, destinationDx),
    FIELD(ShipRecord, destinationDy),
    FIELD(ShipRecord, x),
    FIELD(ShipRecord, y),
    FIELD(ShipRecord, engineType),
    FIELD(ShipRecord, hullType),
    FIELD(ShipRecord, beamType),
    FIELD(ShipRecord, beamCount),
    FIELD(ShipRecord, fighterBays),
    FIELD(ShipRecord, torpedoType),
    FIELD(ShipRecord, ammunition),
    FIELD(ShipRecord, launcherCount),
    FIELD(ShipRecord, mission),
    FIELD(ShipRecord, towTarget),
    FIELD(ShipRecord, damage),
    FIELD(ShipRecord, clans),
    FIELD(ShipRecord, neutronium),
    FIELD(ShipRecord, tritanium),
    FIELD(ShipRecord, duranium),
    FIELD(ShipRecord, molybdenum),
    FIELD(ShipRecord, supplies),
    FIELD(ShipRecord, interceptTarget),
    FIELD(ShipRecord, mc),
};

// The friendly code is compared separately, and the planet's name is absent because it comes from
// the reference data and not from this record.
const Fields<PlanetRecord> planetFields = {
    FIELD(PlanetRecord, owner),
    FIELD(PlanetRecord, planetId),
    FIELD(PlanetRecord, mines),
    FIELD(PlanetRecord, factories),
    FIELD(PlanetRecord, defense),
    FIELD(PlanetRecord, neutronium),
    FIELD(PlanetRecord, tritanium),
    FIELD(PlanetRecord, duranium),
    FIELD(PlanetRecord, molybdenum),
    FIELD(PlanetRecord, colonists),
    FIELD(PlanetRecord, supplies),
    FIELD(PlanetRecord, money),
    FIELD(PlanetRecord, neutroniumPlus),
    FIELD(PlanetRecord, tritaniumPlus),
    FIELD(PlanetRecord, duraniumPlus),
    FIELD(PlanetRecord, molybdenumPlus),
    FIELD(PlanetRecord, colonistTax),
    FIELD(PlanetRecord, nativeTax),
    FIELD(PlanetRecord, colonistHappiness),
    FIELD(PlanetRecord, nativeHappiness),
    FIELD(PlanetRecord, natives),
    FIELD(PlanetRecord, nativeRace),
    FIELD(PlanetRecord, temperature),
};

// The four storage arrays are compared whole in the test, since a getter here returns a single
// number.
const Fields<StarbaseRecord> starbaseFields = {
    FIELD(StarbaseRecord, planetId),   FIELD(StarbaseRecord, owner),
    FIELD(StarbaseRecord, defense),    FIELD(StarbaseRecord, damage),
    FIELD(StarbaseRecord, engineTech), FIELD(StarbaseRecord, hullTech),
    FIELD(StarbaseRecord, beamTech),   FIELD(StarbaseRecord, torpedoTech),
    FIELD(StarbaseRecord, fighters),
};

// Course is left out because 65535 is exported as null and would not equal the raw number; the
// test handles that case itself.
const Fields<TargetRecord> targetFields = {
    FIELD(TargetRecord, id), FIELD(TargetRecord, owner), FIELD(TargetRecord, warp),
    FIELD(TargetRecord, x),  FIELD(TargetRecord, y),     FIELD(TargetRecord, hullType),
};

#undef FIELD

// Compares the first count records of a fixed-size array with a JSON section, field by field. The
// array is larger than what is in use, so count and not N sets the expected size. A failed size
// check ends this helper before it indexes, but the calling test goes on.
template <typename Record, std::size_t N>
void expectRecords(const json& section, const std::array<Record, N>& records, std::size_t count,
                   const Fields<Record>& fields, const char* what) {
  ASSERT_EQ(section.size(), count) << what;
  for (std::size_t i = 0; i < count; ++i) {
    for (const auto& [key, get] : fields) {
      // at() throws when the key is missing, so a renamed key shows up as a failure; operator[] on
      // a const object requires the key to exist. The record number in the message counts from 1.
      EXPECT_EQ(section[i].at(key), get(records[i])) << what << " " << i + 1 << " " << key;
    }
  }
}

// Gives the text expected in the JSON for a fixed-width name: the padding is cut from the raw
// bytes first, then the rest is converted from code page 437 to UTF-8.
template <std::size_t N>
std::string trimmed(const std::array<char, N>& field) {
  return utf8FromCp437(trimName(fieldText(field)).view());
}

// GoogleTest builds a new fixture for each test, so each one has its own directory. The game in
// dir.demo stays in memory after it is written and serves as the expected data.
struct ExportedDemo : ::testing::Test {
  void SetUp() override { dir.writeDemo(); }
  GameDirectory dir;
};

TEST_F(ExportedDemo, JsonHoldsEveryRecordTheBuilderWrote) {
  const ProgramRun run = runExport(dir, "turn1.rst");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Parsing the whole output also proves that it is a single document, because the parser throws
  // on anything but white space after the first value.
  const json turn = json::parse(run.out);
  const ResultData& r = *dir.demo.result;

  EXPECT_EQ(turn["player"], r.turnInfo.player);
  // Index 3 is race 4, so this line holds only while the demo's player is 4; the number itself is
  // checked above.
  EXPECT_EQ(turn["playerName"], trimmed(dir.demo.reference->raceShortNames[3]));
  EXPECT_EQ(turn["turn"], r.turnInfo.turn);
  EXPECT_EQ(turn["timestamp"], "11-22-3017 21:04:37");
  // No chart is named on the command line, so this is the default one.
  EXPECT_EQ(turn["starChart"], "XYPLAN.DAT");

  expectRecords(turn["ships"], r.shipRecords, r.shipCount, shipFields, "ship");
  expectRecords(turn["planets"], r.planetRecords, r.planetCount, planetFields, "planet");
  expectRecords(turn["starbases"], r.starbaseRecords, r.starbaseCount, starbaseFields, "base");
  expectRecords(turn["targets"], r.targetRecords, r.targetCount, targetFields, "target");
  for (std::size_t i = 0; i < r.shipCount; ++i) {
    EXPECT_EQ(turn["ships"][i]["name"], trimmed(r.shipRecords[i].name));
    // Codes are compared with all 3 characters, blanks included, unlike names. The length is
    // passed because the array has no terminator.
    EXPECT_EQ(turn["ships"][i]["friendlyCode"],
              utf8FromCp437({r.shipRecords[i].friendlyCode.data(), 3}));
  }
  for (std::size_t i = 0; i < r.planetCount; ++i) {
    EXPECT_EQ(turn["planets"][i]["friendlyCode"],
              utf8FromCp437({r.planetRecords[i].friendlyCode.data(), 3}));
  }
  for (std::size_t i = 0; i < r.starbaseCount; ++i) {
    const StarbaseRecord& base = r.starbaseRecords[i];
    // Builds a JSON array from the whole member, so entries of 0 and the length count too. The
    // lists under storage, by contrast, hold only what is in stock.
    EXPECT_EQ(turn["starbases"][i]["engineStorage"], json(base.engineStorage));
    EXPECT_EQ(turn["starbases"][i]["hullStorage"], json(base.hullStorage));
    EXPECT_EQ(turn["starbases"][i]["beamStorage"], json(base.beamStorage));
    EXPECT_EQ(turn["starbases"][i]["torpedoStorage"], json(base.torpedoStorage));
  }
  for (std::size_t i = 0; i < r.targetCount; ++i) {
    const TargetRecord& target = r.targetRecords[i];
    EXPECT_EQ(turn["targets"][i]["name"], trimmed(target.name));
    EXPECT_EQ(turn["targets"][i]["course"],
              target.course == 65535 ? json(nullptr) : json(target.course));
  }
  // Only the number of messages is checked here; the CSV test below goes through their lines.
  EXPECT_EQ(turn["messages"].size(), r.messageCount);
  ASSERT_EQ(turn["combat"].size(), r.combatCount);
  for (std::size_t i = 0; i < r.combatCount; ++i) {
    // An owner of 0 on the second side marks the record as stale.
    EXPECT_EQ(turn["combat"][i]["stale"], r.combatRecords[i].sides[1].owner == 0);
  }
  ASSERT_EQ(turn["scores"]["races"].size(), 11u);
  // Races count from 1 and both arrays from 0. Comparing isPlayer in each row also shows that no
  // other race is marked as the player.
  for (std::size_t race = 1; race <= 11; ++race) {
    const json& row = turn["scores"]["races"][race - 1];
    const ScoreEntry& score = r.turnInfo.scores[race - 1];
    EXPECT_EQ(row["race"], race);
    EXPECT_EQ(row["planets"], score.planets);
    EXPECT_EQ(row["warships"], score.warships);
    EXPECT_EQ(row["freighters"], score.freighters);
    EXPECT_EQ(row["bases"], score.bases);
    EXPECT_EQ(row["isPlayer"], race == r.turnInfo.player);
  }
}

// Each section has a row per record after its header, and the header is the JSON's
// flat keys in the JSON's order.
TEST_F(ExportedDemo, EachCsvSectionHasTheJsonsFlatColumns) {
  const ProgramRun whole = runExport(dir, "turn1.rst");
  ASSERT_EQ(whole.exitCode, 0) << whole.err;
  // ordered_json keeps the keys as they stand in the text. Plain json would sort them by name, and
  // the comparison with the header would fail.
  const ordered_json turn = ordered_json::parse(whole.out);
  // The pointers lead into turn, which must outlive this table. Scores take the rows one level
  // down, under races, and starbases are checked by planetName. Messages and combat have a
  // different column layout and get their own test.
  const std::tuple<const char*, const ordered_json*, const char*> sections[] = {
      {"ships", &turn["ships"], "name"},
      {"planets", &turn["planets"], "name"},
      {"starbases", &turn["starbases"], "planetName"},
      {"targets", &turn["targets"], "name"},
      {"scores", &turn["scores"]["races"], "name"},
  };
  for (const auto& [name, records, nameColumn] : sections) {
    const ProgramRun run = runExport(dir, std::string("turn1.rst --csv ") + name);
    ASSERT_EQ(run.exitCode, 0) << name << run.err;
    const auto rows = readCsv(run.out);
    ASSERT_TRUE(rows.has_value()) << name << "\n" << run.out;
    ASSERT_EQ(rows->size(), records->size() + 1) << name;
    std::vector<std::string> flatKeys;
    for (const auto& [key, value] : records->front().items()) {
      // A key is flat unless its value is an object or a list of objects. A planet's list of base
      // numbers therefore stays a column, and so does an empty list, whose kind cannot be told; a
      // starbase's storage object is dropped. Only the first record is looked at, so it stands for
      // the whole section.
      if (!value.is_object() && !(value.is_array() && !value.empty() && value[0].is_object()))
        flatKeys.push_back(key);
    }
    EXPECT_EQ(rows->front(), flatKeys) << name;
    // The first record of each section needs a name in the demo, since a null in the JSON would
    // not equal an empty cell.
    EXPECT_EQ(csvCell(*rows, 1, nameColumn), records->front().at(nameColumn)) << name;
  }
}

// The message and combat sections as CSV from the binary, read back with the strict
// reader: one row per record, holding what the JSON holds.
TEST_F(ExportedDemo, MessagesAndCombatAsCsvHoldWhatTheJsonHolds) {
  const ProgramRun whole = runExport(dir, "turn1.rst");
  ASSERT_EQ(whole.exitCode, 0) << whole.err;
  const json turn = json::parse(whole.out);

  const ProgramRun messages = runExport(dir, "turn1.rst --csv messages");
  ASSERT_EQ(messages.exitCode, 0) << messages.err;
  const auto messageRows = readCsv(messages.out);
  ASSERT_TRUE(messageRows.has_value()) << messages.out;
  ASSERT_EQ(messageRows->size(), turn["messages"].size() + 1);
  // With a single message, rows that were mixed up or merged could go unnoticed.
  ASSERT_GT(turn["messages"].size(), 1u);
  for (std::size_t m = 0; m < turn["messages"].size(); ++m) {
    const json& message = turn["messages"][m];
    std::string joined;
    for (std::size_t l = 0; l < message["lines"].size(); ++l) {
      // Lines are joined with a bare line feed and none at the end. The strict reader accepts that
      // character only inside quotes, so this also tests the quoting of the cell.
      if (l > 0) joined += '\n';
      joined += message["lines"][l].get<std::string>();
    }
    EXPECT_EQ(csvCell(*messageRows, m + 1, "number"), std::to_string(m + 1));
    // dump() gives a number or a boolean as the text a cell holds. For a string it would add
    // quotes, which is why names further down are compared directly.
    EXPECT_EQ(csvCell(*messageRows, m + 1, "position"), message["position"].dump());
    EXPECT_EQ(csvCell(*messageRows, m + 1, "length"), message["length"].dump());
    EXPECT_EQ(csvCell(*messageRows, m + 1, "lines"), joined) << m + 1;
  }

  const ProgramRun combat = runExport(dir, "turn1.rst --csv combat");
  ASSERT_EQ(combat.exitCode, 0) << combat.err;
  const auto combatRows = readCsv(combat.out);
  ASSERT_TRUE(combatRows.has_value()) << combat.out;
  ASSERT_EQ(combatRows->size(), turn["combat"].size() + 1);
  for (std::size_t c = 0; c < turn["combat"].size(); ++c) {
    const json& record = turn["combat"][c];
    EXPECT_EQ(csvCell(*combatRows, c + 1, "stale"), record["stale"].dump());
    // A stale record has null for its sides, so there is nothing to index; only its stale cell is
    // compared.
    if (record["stale"]) continue;
    EXPECT_EQ(csvCell(*combatRows, c + 1, "randomSeed"), record["randomSeed"].dump());
    for (std::size_t s = 0; s < 2; ++s) {
      const json& side = record["sides"][s];
      // The two sides of a fight share one row, told apart by the column prefixes side1 and side2.
      const std::string prefix = "side" + std::to_string(s + 1);
      EXPECT_EQ(csvCell(*combatRows, c + 1, prefix + "Name"), side["name"]);
      EXPECT_EQ(csvCell(*combatRows, c + 1, prefix + "Kind"), side["kind"]);
      EXPECT_EQ(csvCell(*combatRows, c + 1, prefix + "Owner"), side["owner"].dump());
      EXPECT_EQ(csvCell(*combatRows, c + 1, prefix + "BeamCount"), side["beamCount"].dump());
      // A null is an empty cell in the CSV, whereas dump() would give the word null.
      const std::string torpedoes = side["torpedoes"].is_null() ? "" : side["torpedoes"].dump();
      EXPECT_EQ(csvCell(*combatRows, c + 1, prefix + "Torpedoes"), torpedoes);
    }
  }
}

// A rival's ship named as a formula reaches the spreadsheet as text; --csv-raw
// writes it as the file has it, and the JSON always does.
TEST(ExportFormulaNames, GuardedByDefaultAndRawOnRequest) {
  GameDirectory dir;
  // 19 characters, so it fits the 20 of a target's name uncut. Its quotes and comma also put the
  // CSV quoting to the test.
  const std::string formula = "=HYPERLINK(\"x\",\"y\")";
  // Must come before writeDemo(), which writes the files from this data.
  dir.demo.result->targetRecords[0].name = builder::chars<20>(formula);
  dir.writeDemo();
  // The guard is a single quote in front of the text, and --csv-raw leaves it out.
  const std::pair<const char*, std::string> cases[] = {
      {"turn1.rst --csv targets", "'" + formula},
      {"turn1.rst --csv targets --csv-raw", formula},
  };
  for (const auto& [arguments, name] : cases) {
    const ProgramRun run = runExport(dir, arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = readCsv(run.out);
    ASSERT_TRUE(rows.has_value()) << run.out;
    EXPECT_EQ(csvCell(*rows, 1, "name"), name) << arguments;
  }
  const ProgramRun whole = runExport(dir, "turn1.rst");
  EXPECT_EQ(json::parse(whole.out)["targets"][0]["name"], formula);
}

// Each planet at its place on the demo's star chart; after "ignore" nowhere.
TEST_F(ExportedDemo, PlanetsAtTheirStarChartPlaceUnlessIgnored) {
  const ProgramRun charted = runExport(dir, "turn1.rst");
  const ProgramRun ignored = runExport(dir, "turn1.rst ignore");
  ASSERT_EQ(charted.exitCode, 0) << charted.err;
  ASSERT_EQ(ignored.exitCode, 0) << ignored.err;
  const json withChart = json::parse(charted.out)["planets"];
  const json withoutChart = json::parse(ignored.out)["planets"];
  ASSERT_EQ(withChart.size(), dir.demo.result->planetCount);
  // Without at least one planet the loop below would pass without checking anything.
  ASSERT_GT(withChart.size(), 0u);
  for (std::size_t p = 0; p < withChart.size(); ++p) {
    const std::uint16_t id = dir.demo.result->planetRecords[p].planetId;
    // The chart is indexed from 0 and planet ids count from 1.
    const StarChartEntry& place = dir.demo.reference->starChart[id - 1];
    EXPECT_EQ(withChart[p]["x"], place.x) << id;
    EXPECT_EQ(withChart[p]["y"], place.y) << id;
    // Without a chart the keys are still there but hold null, so a reader finds the same fields in
    // both exports.
    EXPECT_TRUE(withoutChart[p]["x"].is_null()) << id;
    EXPECT_TRUE(withoutChart[p]["y"].is_null()) << id;
  }
  const auto rows = readCsv(runExport(dir, "turn1.rst --csv planets").out);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(csvCell(*rows, 1, "x"), withChart[0]["x"].dump());
}

// The same failure as the viewer: the same report on standard error, the same exit
// code, and nothing on standard output (the export has no banner).
TEST(ExportFailures, EndAsTheViewersDo) {
  // One command line with its expected end. An empty report means that the text is not fixed here;
  // the output must then still equal the viewer's.
  struct Case {
    const char* arguments;
    const char* removed;  // a file taken from the demo directory first, or ""
    std::string report;
    int exitCode;
  };
  // The order of checks can be read from the cases: with both absent.rst and RACE.NM missing, the
  // reference file is reported, so it is read before the turn. The word ignore counts only in
  // lower case, as IGNORE is taken for a chart file. With a second argument, -? is an ordinary
  // file name; the quotes keep the shell from expanding it.
  const Case cases[] = {
      {"", "", "Error: missing parameter\n", 1},
      {"turn1.rst chart.dat extra", "", "Error: too many parameters\n", 1},
      {"absent.rst", "", "Error: cannot open absent.rst for input\n", 1},
      {"'-?' ignore", "", "Error: cannot open -? for input\n", 1},
      {"turn1.rst", "PLANET.NM", "Error: file not found: PLANET.NM\n", 1},
      {"absent.rst", "RACE.NM", "Error: file not found: RACE.NM\n", 1},
      {"turn1.rst my-chart.dat", "", "Error: file not found: my-chart.dat\n", 1},
      {"turn1.rst IGNORE", "", "Error: file not found: IGNORE\n", 1},
      {"short.rst ignore", "", "", 100},
  };
  for (const Case& c : cases) {
    // A new directory for each case, since a case may remove a file that the next one needs.
    GameDirectory dir;
    dir.writeDemo();
    auto shortTurn = builder::buildResultFile(*dir.demo.result);
    // Cutting a single byte is enough to make the turn file incomplete, which ends with exit code
    // 100.
    shortTurn.resize(shortTurn.size() - 1);
    dir.write("short.rst", shortTurn);
    if (*c.removed) dir.remove(c.removed);
    const ProgramRun exported = runExport(dir, c.arguments);
    // The viewer runs in the same directory with the same arguments. Its standard output is not
    // compared, only the report and the exit code.
    const ProgramRun viewed = runIn(dir, QUELLMAR_BINARY, c.arguments);
    EXPECT_EQ(exported.exitCode, c.exitCode) << c.arguments;
    EXPECT_EQ(exported.out, "") << c.arguments;
    if (!c.report.empty()) {
      EXPECT_EQ(exported.err, c.report) << c.arguments;
    }
    EXPECT_EQ(exported.err, viewed.err) << c.arguments;
    EXPECT_EQ(exported.exitCode, viewed.exitCode) << c.arguments;
  }
}

TEST(ExportFailures, OwnOptionsReportedBeforeAnyFileIsRead) {
  GameDirectory dir;  // empty: no reference file at all
  const std::pair<const char*, const char*> cases[] = {
      {"turn1.rst --csv", "Error: missing section after --csv\n"},
      {"turn1.rst --csv vcrs",
       "Error: unknown section: vcrs (the sections: ships, planets, starbases, targets, messages, "
       "combat, scores)\n"},
  };
  // The missing reference files would give an error of their own, so seeing only these reports
  // proves that the options are checked first.
  for (const auto& [arguments, report] : cases) {
    const ProgramRun run = runExport(dir, arguments);
    EXPECT_EQ(run.exitCode, 1) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    EXPECT_EQ(run.err, report) << arguments;
  }
  // Alone on the command line, -? asks for the usage text: a success, written to standard output.
  const ProgramRun usage = runExport(dir, "'-?'");
  EXPECT_EQ(usage.exitCode, 0);
  EXPECT_EQ(usage.err, "");
  // rfind with position 0 can match only at the start, so this tests the beginning of the text and
  // leaves the rest open.
  EXPECT_EQ(usage.out.rfind("Usage: quellmar-export <rst-file>", 0), 0u) << usage.out;
}

// A turn that cannot be written out whole is a failure, not a success.
TEST(ExportFailures, OutputThatCannotBeWrittenEndsWithExitCode1) {
  // Writes to this Linux device fail as if the disk were full; systems without it skip the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  GameDirectory dir;
  dir.writeDemo();
  // The names are relative and the command changes no directory, so the test relies on dir.path
  // being the current one. Standard output goes to the full device while the report is caught in a
  // file.
  const std::string command =
      std::string("'") + QUELLMAR_EXPORT_BINARY + "' turn1.rst </dev/null >/dev/full 2>stderr.txt";
  const int status = std::system(command.c_str());
  // system() returns a wait status, and the exit code in it means something only if the program
  // ended by itself.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(fileText(dir.path / "stderr.txt"), "Error: cannot write to standard output\n");
}

// Like any filter, the export ends by SIGPIPE, saying nothing, when its reader stops
// reading early (head, a pager quit): no report, no other exit code.
TEST(ExportFailures, ReaderClosingEarlyEndsItQuietlyBySigpipe) {
  GameDirectory dir;
  const builder::DemoGame full = builder::makeFullGame();  // megabytes: more than a pipe holds
  builder::writeGameDirectory(dir.path, *full.result, *full.reference, full.layout, "full.rst");
  int output[2];
  ASSERT_EQ(::pipe(output), 0);
  const std::string err = (dir.path / "stderr.txt").string();
  // The child must close its own copy of the read end; while that stayed open the pipe would still
  // have a reader and no SIGPIPE would come. It leaves through _exit so that the test program's
  // buffers and exit handlers do not run a second time.
  const pid_t child = ::fork();
  if (child == 0) {
    // An ignored signal stays ignored across exec, and a write would then return an error and not
    // end the program.
    std::signal(SIGPIPE, SIG_DFL);  // as a shell starts it, whatever this process ignores
    ::dup2(output[1], 1);
    ::close(output[0]);
    ::close(output[1]);
    // Exit codes 126 and 127 tell a failed setup from a failed start. Either one is a normal exit,
    // so the check for a signal below fails and prints the status.
    if (std::freopen(err.c_str(), "w", stderr) == nullptr) ::_exit(126);
    ::execl(QUELLMAR_EXPORT_BINARY, QUELLMAR_EXPORT_BINARY, "full.rst",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(output[1]);
  char start[16];
  // Waits for the first bytes, so the pipe is closed in the middle of the output and not before
  // the program has begun.
  EXPECT_EQ(::read(output[0], start, sizeof start), static_cast<ssize_t>(sizeof start));
  ::close(output[0]);
  int status = 0;
  // Wait only after the read end is closed: with the pipe full and still open, the child would
  // block on its write and this call would never return.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The signal number is valid only when the status says that a signal ended the child, so that is
  // tested first.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << "status " << status;
  EXPECT_EQ(fileText(err), "");
}

// Reference files written in lower case, as a DOS machine may leave them, are
// found as the viewer finds them.
TEST(ExportLoading, FindsReferenceFilesWhateverTheirCase) {
  GameDirectory dir;
  dir.writeDemo();
  for (const char* name : {"PLANET.NM", "HULLSPEC.DAT", "RACE.NM", "XYPLAN.DAT"}) {
    std::string lower = name;
    // Goes through unsigned char because tolower is undefined for negative values, which a plain
    // char can hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::filesystem::rename(dir.path / name, dir.path / lower);
  }
  const ProgramRun run = runExport(dir, "turn1.rst");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Reaching this point already shows that the files were found, since a missing one ends with
  // exit code 1; the count shows that the turn was read as well.
  EXPECT_EQ(json::parse(run.out)["ships"].size(), dir.demo.result->shipCount);
}

}  // namespace
}  // namespace quellmar::testing
