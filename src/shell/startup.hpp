// The viewer's start-up: the banner, the command line, then the turn loaded by the
// one loader every program uses. Plain lines go to `out`, "Error: " reports to
// `err`; nothing here takes the terminal. An older turn given with --since is read
// last, with the same reports, and must be the same player's. A run that must end gives its exit
// code and no turn.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "data/turn_loading.hpp"

namespace quellmar {

struct StartupOutcome {
  int exitCode = 0;
  std::unique_ptr<LoadedTurn> turn;       // null when the run ends here
  std::unique_ptr<ResultData> oldTurn{};  // the turn after --since; null without it
};

// `arguments` excludes the program name.
StartupOutcome runStartup(const std::vector<std::string>& arguments, std::ostream& out,
                          std::ostream& err);

}  // namespace quellmar
