/*
 * Feeds tables of argument lists to parseExportCommandLine and compares the fields of the returned
 * ExportRequest with what each row expects. The parser takes out its own options and leaves the
 * remaining words, in order, for the viewer; a refused list is recognised by a non-empty error
 * text. The last test checks the printed usage against csvSectionNames, which ties the help to the
 * list of sections.
 */
#include "export/export_command_line.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace quellmar {
namespace {

using Arguments = std::vector<std::string>;

// The --csv pair may stand before, between or after the other words, and json is the format
// without it. For example "turn.rst --csv targets ignore" gives targetsCsv and leaves {"turn.rst",
// "ignore"}.
TEST(ExportCommandLine, SeparatesTheFormatFromTheViewersArguments) {
  struct Case {
    Arguments arguments;
    ExportFormat format;
    Arguments viewerArguments;
  };
  const Case cases[] = {
      {{"turn.rst"}, ExportFormat::json, {"turn.rst"}},
      {{"turn.rst", "ignore"}, ExportFormat::json, {"turn.rst", "ignore"}},
      {{"turn.rst", "--csv", "ships"}, ExportFormat::shipsCsv, {"turn.rst"}},
      {{"turn.rst", "chart.dat", "--csv", "planets"},
       ExportFormat::planetsCsv,
       {"turn.rst", "chart.dat"}},
      {{"--csv", "starbases", "turn.rst"}, ExportFormat::starbasesCsv, {"turn.rst"}},
      {{"turn.rst", "--csv", "targets", "ignore"},
       ExportFormat::targetsCsv,
       {"turn.rst", "ignore"}},
      {{"turn.rst", "--csv", "scores"}, ExportFormat::scoresCsv, {"turn.rst"}},
      {{"turn.rst", "--csv", "messages"}, ExportFormat::messagesCsv, {"turn.rst"}},
      {{"--csv", "combat", "turn.rst"}, ExportFormat::combatCsv, {"turn.rst"}},
      // Counting the parameters is left to the viewer's own rules.
      {{}, ExportFormat::json, {}},
      {{"a", "b", "c"}, ExportFormat::json, {"a", "b", "c"}},
      {{"-?", "ignore"}, ExportFormat::json, {"-?", "ignore"}},
  };
  // The empty list and the one with three names must come through without an error as well.
  for (const Case& c : cases) {
    const ExportRequest request = parseExportCommandLine(c.arguments);
    EXPECT_EQ(request.error, "");
    EXPECT_FALSE(request.usage);
    EXPECT_EQ(request.format, c.format);
    EXPECT_EQ(request.viewerArguments, c.viewerArguments);
  }
}

// A usage word counts when it is the one argument left after the --csv pair is taken out: "-?
// --csv ships" sets usage, while "-? ignore" leaves two words and sets neither flag. The match is
// exact and case-sensitive, so "--HELP" stays a file name.
TEST(ExportCommandLine, UsageAndVersionOnlyForTheirWordsAlone) {
  struct Case {
    Arguments arguments;
    bool usage, version;
  };
  const Case cases[] = {
      {{"-?"}, true, false},
      {{"--help"}, true, false},
      {{"-h"}, true, false},
      {{"-?", "--csv", "ships"}, true, false},
      {{"--help", "--csv", "ships"}, true, false},
      {{"--version"}, false, true},
      {{"--csv", "ships", "--version"}, false, true},
      // Beside a second argument, or spelt otherwise, each is a file name.
      {{"-?", "ignore"}, false, false},
      {{"--help", "ignore"}, false, false},
      {{"turn.rst", "-h"}, false, false},
      {{"--version", "ignore"}, false, false},
      {{"-?x"}, false, false},
      {{"--HELP"}, false, false},
      {{"./--help"}, false, false},
  };
  // The failure messages call front(), which needs at least one argument, so an empty list cannot
  // be added to this table as it stands.
  for (const Case& c : cases) {
    const ExportRequest request = parseExportCommandLine(c.arguments);
    EXPECT_EQ(request.usage, c.usage) << c.arguments.front();
    EXPECT_EQ(request.version, c.version) << c.arguments.front();
    EXPECT_EQ(request.error, "") << c.arguments.front();
  }
}

// The whole error text is compared, so adding, renaming or reordering a section changes these rows
// too. Section names are case-sensitive. Control bytes are dropped before the bad name is repeated
// in the message: escape and tab vanish from the fourth row's name, leaving "[2Jxy".
TEST(ExportCommandLine, RefusesABadCsvRequest) {
  const std::pair<Arguments, std::string> cases[] = {
      {{"turn.rst", "--csv"}, "missing section after --csv"},
      {{"turn.rst", "--csv", "message"},
       "unknown section: message (the sections: ships, planets, starbases, targets, messages, "
       "combat, scores)"},
      {{"turn.rst", "--csv", "Ships"},
       "unknown section: Ships (the sections: ships, planets, starbases, targets, messages, "
       "combat, scores)"},
      {{"turn.rst", "--csv", "\x1b[2Jx\ty"},
       "unknown section: [2Jxy (the sections: ships, planets, starbases, targets, messages, "
       "combat, scores)"},
      {{"turn.rst", "--csv", "ships", "--csv", "planets"}, "too many parameters"},
  };
  for (const auto& [arguments, error] : cases) {
    EXPECT_EQ(parseExportCommandLine(arguments).error, error) << arguments.back();
  }
}

// Cells are guarded unless --csv-raw is given, and that option may come before the --csv it
// depends on. Giving it twice is refused even with a section present.
TEST(ExportCommandLine, RawCellsOnlyWithACsvSection) {
  const struct {
    Arguments arguments;
    CsvCells cells;
    std::string error;
  } cases[] = {
      {{"turn.rst", "--csv", "targets"}, CsvCells::guarded, ""},
      {{"turn.rst", "--csv", "targets", "--csv-raw"}, CsvCells::raw, ""},
      {{"--csv-raw", "turn.rst", "--csv", "ships"}, CsvCells::raw, ""},
      {{"turn.rst", "--csv-raw"}, CsvCells::raw, "--csv-raw without --csv"},
      {{"turn.rst", "--csv-raw", "--csv", "ships", "--csv-raw"},
       CsvCells::raw,
       "too many parameters"},
  };
  for (const auto& c : cases) {
    const ExportRequest request = parseExportCommandLine(c.arguments);
    EXPECT_EQ(request.error, c.error) << c.arguments.back();
    // A row with an error has only its message compared, so the cells value written there is not
    // checked.
    if (c.error.empty()) {
      EXPECT_EQ(request.cells, c.cells) << c.arguments.back();
      // Each accepted row has turn.rst as its one other word, which shows that no option is left
      // in the viewer's list.
      EXPECT_EQ(request.viewerArguments, Arguments{"turn.rst"});
    }
  }
}

// The word after --sqlite is the database whatever it looks like: "--sqlite --csv" names a
// database "--csv" and starts no CSV request. An empty word counts as missing. A database and a
// CSV section exclude each other in either order.
TEST(ExportCommandLine, SqliteTakesTheDatabaseAnywhereAndOnlyOnce) {
  struct Case {
    Arguments arguments;
    std::string database, error;
    Arguments viewerArguments;
  };
  const Case cases[] = {
      {{"--sqlite", "game.db", "turn.rst"}, "game.db", "", {"turn.rst"}},
      {{"turn.rst", "ignore", "--sqlite", "--csv"}, "--csv", "", {"turn.rst", "ignore"}},
      {{"turn.rst", "--sqlite"}, "", "missing database after --sqlite", {}},
      {{"turn.rst", "--sqlite", ""}, "", "missing database after --sqlite", {}},
      {{"turn.rst", "--sqlite", "a.db", "--sqlite", "b.db"}, "", "too many parameters", {}},
      {{"turn.rst", "--csv", "ships", "--sqlite", "a.db"}, "", "too many parameters", {}},
      {{"--sqlite", "a.db", "turn.rst", "--csv", "ships"}, "", "too many parameters", {}},
      {{"--sqlite", "a.db", "turn.rst", "--csv-raw"}, "", "--csv-raw without --csv", {}},
  };
  for (const Case& c : cases) {
    const ExportRequest request = parseExportCommandLine(c.arguments);
    EXPECT_EQ(request.error, c.error) << c.arguments.back();
    // The empty database and viewer list in the refused rows assert nothing.
    if (!c.error.empty()) continue;
    EXPECT_EQ(request.database, c.database);
    EXPECT_EQ(request.viewerArguments, c.viewerArguments);
  }
}

TEST(ExportCommandLine, UsageNamesTheProgramAndEverySection) {
  std::ostringstream out;
  printExportUsage(out);
  // Searching backwards from position 0 can match only at the very start, so the usage line must
  // come first in the output.
  EXPECT_EQ(out.str().rfind(
                "Usage: quellmar-export <rst-file> [<xyplan.dat>|ignore] [--csv SECTION]\n", 0),
            0u);
  EXPECT_NE(out.str().find("quellmar-export --sqlite DATABASE <rst-file>"), std::string::npos);
  for (std::string_view section : csvSectionNames()) {
    EXPECT_NE(out.str().find(section), std::string::npos) << section;
  }
}

}  // namespace
}  // namespace quellmar
