// The arguments that name a turn, the same for every program:
// "<rst-file> [<xyplan.dat>|ignore]", or a single "-?", "--help" or "-h" for the
// usage text, or a single "--version".
#pragma once

#include <string>
#include <vector>

#include "data/startup_settings.hpp"

namespace quellmar {

struct CommandLine {
  enum class Action { run, usage, version, fail } action = Action::run;
  StartupSettings settings;
  std::string message;  // for fail: what follows "Error: "
};

// `arguments` excludes the program name; each is kept whole, of any length.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace quellmar
