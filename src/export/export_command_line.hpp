// The export's command line: the viewer's own, "<rst-file> [<xyplan.dat>|ignore]",
// with "--csv SECTION" and, with it, "--csv-raw" anywhere beside it, or instead
// "--sqlite DATABASE"; "-?", "--help" or "-h" alone asks for the usage text,
// "--version" alone for the name and version.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quellmar {

enum class ExportFormat {
  json,
  shipsCsv,
  planetsCsv,
  starbasesCsv,
  targetsCsv,
  messagesCsv,
  combatCsv,
  scoresCsv
};

// How the CSV writes a text cell that a spreadsheet would run as a formula (one
// that begins with '=', '+', '-' or '@'): after an apostrophe, or as it is.
enum class CsvCells { guarded, raw };

struct ExportRequest {
  bool usage = false;
  bool version = false;
  ExportFormat format = ExportFormat::json;
  CsvCells cells = CsvCells::guarded;
  std::string database;  // not empty: add the turn to this history database instead
  std::vector<std::string> viewerArguments;  // the rest, checked as the viewer checks them
  std::string error;                         // not empty: report it and end with exit code 1
};

// `arguments` excludes the program name.
ExportRequest parseExportCommandLine(const std::vector<std::string>& arguments);

// The section names "--csv" takes, in the order the usage text lists them.
std::vector<std::string_view> csvSectionNames();

void printExportUsage(std::ostream& out);
void printExportVersion(std::ostream& out);

}  // namespace quellmar
