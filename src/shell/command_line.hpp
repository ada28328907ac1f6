// The viewer's command line (parsed as every program parses a turn's arguments,
// after the options "--since <old-rst>" and "--history <game.db>", each also with
// "=", in either order) and the plain lines it writes before browsing. With
// --history the turn's arguments may be left out: `turn.settings.rstFileName` is
// then empty.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "data/error_report.hpp"
#include "data/turn_arguments.hpp"

namespace quellmar {

struct ViewerCommandLine {
  CommandLine turn;
  std::string sinceFileName;    // empty: no older turn to compare with
  std::string historyFileName;  // empty: no history database
};

// `arguments` excludes the program name. After an option the arguments always name
// files: "-?" there is a turn file, as beside a second argument. An option given
// twice is too many parameters.
ViewerCommandLine parseViewerCommandLine(const std::vector<std::string>& arguments);

void printBanner(std::ostream& out);
void printUsage(std::ostream& out);
// The name and version alone on one line.
void printVersion(std::ostream& out);

}  // namespace quellmar
