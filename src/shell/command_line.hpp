// The viewer's command line (parsed as every program parses a turn's arguments,
// after an optional "--since <old-rst>" or "--since=<old-rst>" first) and the plain
// lines it writes before browsing.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "data/error_report.hpp"
#include "data/turn_arguments.hpp"

namespace quellmar {

struct ViewerCommandLine {
  CommandLine turn;
  std::string sinceFileName;  // empty: no older turn to compare with
};

// `arguments` excludes the program name. After "--since" the arguments always name
// files: "-?" there is a turn file, as beside a second argument.
ViewerCommandLine parseViewerCommandLine(const std::vector<std::string>& arguments);

void printBanner(std::ostream& out);
void printUsage(std::ostream& out);
// The name and version alone on one line.
void printVersion(std::ostream& out);

}  // namespace quellmar
