// Start-up: banner, command line, the reference files and the turn file, in that
// order. Plain lines go to `out`, "Error: " reports to `err`; nothing here takes
// the terminal. A run that must end gives its exit code and no turn.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "data/startup_settings.hpp"

namespace quellmar {

struct LoadedTurn {
  StartupSettings settings;
  ReferenceData reference;
  ResultData result;
};

struct StartupOutcome {
  int exitCode = 0;
  std::unique_ptr<LoadedTurn> turn;  // null when the run ends here
};

// `arguments` excludes the program name.
StartupOutcome runStartup(const std::vector<std::string>& arguments, std::ostream& out,
                          std::ostream& err);

}  // namespace quellmar
