// The viewer's start-up: the banner, the command line, then the turn loaded by the
// one loader every program uses. Plain lines go to `out`, "Error: " reports to
// `err`; nothing here takes the terminal. An older turn given with --since is read
// last, with the same reports, and must be the same player's; --history reads the
// database (history_start.hpp). A run that must end gives its exit code and no turn.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "data/turn_loading.hpp"
#include "shell/turn_steps.hpp"

namespace quellmar {

struct StartupOutcome {
  int exitCode = 0;
  std::unique_ptr<LoadedTurn> turn;       // null when the run ends here
  std::unique_ptr<ResultData> oldTurn{};  // the turn after --since; null without it
  // With --history: the kept turns to step through, the shown turn (`turn`) the
  // last and the older turn of --since among them; null without it.
  std::unique_ptr<TurnSteps> steps{};
};

// `arguments` excludes the program name.
StartupOutcome runStartup(const std::vector<std::string>& arguments, std::ostream& out,
                          std::ostream& err);

}  // namespace quellmar
