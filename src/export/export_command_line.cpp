/*
 * Sorts the export's arguments in one pass: the options known here are consumed with their
 * operands, and everything else is kept in order for the viewer's own parser. A bad combination
 * stops the pass and returns a request with its error set, perhaps half filled, so a caller must
 * test the error before the other members. The section table drives the lookup, the list of names
 * and the error text, while the usage text spells the sections out by hand.
 */
#include "export/export_command_line.hpp"

#include <array>
#include <utility>

#include "data/load_error.hpp"
#include "data/program_flags.hpp"

namespace quellmar {

namespace {

// The size must match the rows: a larger one would leave an entry with an empty name, which an
// empty section argument would then match.
constexpr std::array<std::pair<std::string_view, ExportFormat>, 7> csvSections = {{
    {"ships", ExportFormat::shipsCsv},
    {"planets", ExportFormat::planetsCsv},
    {"starbases", ExportFormat::starbasesCsv},
    {"targets", ExportFormat::targetsCsv},
    {"messages", ExportFormat::messagesCsv},
    {"combat", ExportFormat::combatCsv},
    {"scores", ExportFormat::scoresCsv},
}};

}  // namespace

// The views point at string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> csvSectionNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, format] : csvSections) names.push_back(name);
  return names;
}

ExportRequest parseExportCommandLine(const std::vector<std::string>& arguments) {
  ExportRequest request;
  bool csvSeen = false;
  bool rawSeen = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--csv-raw") {
      if (rawSeen) {
        request.error = "too many parameters";
        return request;
      }
      rawSeen = true;
      request.cells = CsvCells::raw;
      continue;
    }
    if (arguments[i] == "--sqlite") {
      if (csvSeen || !request.database.empty()) {
        request.error = "too many parameters";
        return request;
      }
      // An empty name is refused because an empty database member means that none was asked for.
      if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
        request.error = "missing database after --sqlite";
        return request;
      }
      // The operand is taken whatever it looks like and skipped by the loop: "--sqlite --csv"
      // names a database "--csv".
      request.database = arguments[++i];
      continue;
    }
    if (arguments[i] != "--csv") {
      request.viewerArguments.push_back(arguments[i]);
      continue;
    }
    if (csvSeen || !request.database.empty()) {  // one output: a section or a database
      request.error = "too many parameters";
      return request;
    }
    csvSeen = true;
    if (i + 1 == arguments.size()) {
      request.error = "missing section after --csv";
      return request;
    }
    const std::string& section = arguments[++i];
    bool known = false;
    for (const auto& [name, format] : csvSections) {
      if (section == name) {
        request.format = format;
        known = true;
      }
    }
    if (!known) {
      // Typed by the user: its control characters must not reach the terminal.
      request.error = "unknown section: " + printableName(section) + " (the sections: ";
      // The comma test compares names, so it relies on the first name being unique in the table.
      for (const auto& entry : csvSections) {
        if (entry.first != csvSections.front().first) request.error += ", ";
        request.error += entry.first;
      }
      request.error += ')';
      return request;
    }
  }
  // Tested after the loop so that "--csv-raw" may come before "--csv"; it also refuses "--csv-raw"
  // beside "--sqlite".
  if (rawSeen && !csvSeen) {
    request.error = "--csv-raw without --csv";
    return request;
  }
  // Only arguments left for the viewer count: "--csv ships --version" leaves one and still asks
  // for the version.
  const bool alone = request.viewerArguments.size() == 1;
  request.usage = alone && isUsageRequest(request.viewerArguments[0]);
  request.version = alone && isVersionRequest(request.viewerArguments[0]);
  return request;
}

// A section added to the table must be added to this text too.
void printExportUsage(std::ostream& out) {
  out << "Usage: quellmar-export <rst-file> [<xyplan.dat>|ignore] [--csv SECTION]\n"
         "   or: quellmar-export --sqlite DATABASE <rst-file> [<xyplan.dat>|ignore]\n"
         "   or: quellmar-export -?\n"
         "\n"
         "Parameters:\n"
         "    <rst-file>     name and path of the rst-file\n"
         "    <xyplan.dat>   name and path of xyplan.dat, if using an\n"
         "                   alternative starchart\n"
         "    ignore         do not use xyplan.dat file\n"
         "    --csv SECTION  write one section as CSV instead of the whole turn\n"
         "                   as JSON; SECTION is ships, planets, starbases,\n"
         "                   targets, messages, combat or scores\n"
         "    --csv-raw      with --csv: write a text cell that begins with =, +, -\n"
         "                   or @ as it is, not after an apostrophe\n"
         "    --sqlite DATABASE  add the turn to the SQLite database DATABASE\n"
         "                   (made when missing), replacing the same player's\n"
         "                   same turn; one turn file a run\n"
         "\n"
         "The reference files are read from the current directory. The output goes\n"
         "to standard output; only --sqlite writes a file.\n";
}

void printExportVersion(std::ostream& out) {
  out << "quellmar-export " << versionNumber << '\n';
}

}  // namespace quellmar
