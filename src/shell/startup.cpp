// Start-up in its fixed order: banner, command line, the reference files, the turn
// file. The first failure is reported and ends the run; nothing partial survives.
#include "shell/startup.hpp"

#include <ostream>

#include "data/error_report.hpp"
#include "shell/command_line.hpp"

namespace quellmar {

StartupOutcome runStartup(const std::vector<std::string>& arguments, std::ostream& out,
                          std::ostream& err) {
  CommandLine line = parseCommandLine(arguments);
  if (line.action == CommandLine::Action::version) {
    printVersion(out);  // the one line alone, without the banner around it
    out.flush();
    return {0, nullptr};
  }
  printBanner(out);
  if (line.action == CommandLine::Action::usage) {
    printUsage(out);
    out.flush();
    return {0, nullptr};
  }
  out.flush();
  if (line.action == CommandLine::Action::fail) {
    fatalError(err, line.message);
    return {1, nullptr};
  }
  TurnLoad load = loadTurn(line.settings);
  if (load.error) return {reportLoadError(err, *load.error), nullptr};
  return {0, std::move(load.turn)};
}

}  // namespace quellmar
