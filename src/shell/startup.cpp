// Start-up in its fixed order: banner, command line, the reference files, the turn
// file. The first failure is reported and ends the run; nothing partial survives.
#include "shell/startup.hpp"

#include <ostream>
#include <string>

#include "data/error_report.hpp"
#include "data/result_loader.hpp"
#include "shell/command_line.hpp"
#include "shell/history_start.hpp"

namespace quellmar {

StartupOutcome runStartup(const std::vector<std::string>& arguments, std::ostream& out,
                          std::ostream& err) {
  const ViewerCommandLine viewerLine = parseViewerCommandLine(arguments);
  const CommandLine& line = viewerLine.turn;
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
  if (!viewerLine.historyFileName.empty()) return startWithHistory(viewerLine, err);
  TurnLoad load = loadTurn(line.settings);
  if (load.error) return {reportLoadError(err, *load.error), nullptr};
  if (viewerLine.sinceFileName.empty()) return {0, std::move(load.turn)};
  auto oldTurn = std::make_unique<ResultData>();
  if (auto error = loadResultFile(viewerLine.sinceFileName, *oldTurn))
    return {reportLoadError(err, *error), nullptr};
  const std::uint16_t oldPlayer = oldTurn->turnInfo.player;
  const std::uint16_t player = load.turn->result.turnInfo.player;
  if (oldPlayer != player) {
    fatalError(err, printableName(viewerLine.sinceFileName) + " is player " +
                        std::to_string(oldPlayer) + "'s turn, " +
                        printableName(line.settings.rstFileName) + " is player " +
                        std::to_string(player) + "'s");
    return {1, nullptr};
  }
  return {0, std::move(load.turn), std::move(oldTurn)};
}

}  // namespace quellmar
