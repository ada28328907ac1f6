// The command line "<old-rst> <new-rst> [<xyplan.dat>|ignore] [--json] [--all]",
// with "--json" and "--all" anywhere beside the files; "-?", "--help" and "-h" alone (beside
// "--json") ask for the usage text, "--version" alone for the name and version.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "data/startup_settings.hpp"

namespace quellmar {

struct DiffRequest {
  enum class Action { run, usage, version, fail } action = Action::run;
  std::string oldFileName;
  StartupSettings settings;  // the star chart, and the new turn as the turn file
  bool json = false;
  bool all = false;   // the text with every computed value (the JSON always has them)
  std::string error;  // for fail: what follows "Error: "
};

// `arguments` excludes the program name; each is kept whole, of any length.
DiffRequest parseDiffCommandLine(const std::vector<std::string>& arguments);

void printDiffUsage(std::ostream& out);

}  // namespace quellmar
