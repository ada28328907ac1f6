/*
 * Turns a parsed request into an exit code: 0 for usage, version or a written report, 1 for a bad
 * command line, a player mismatch or failed output, and reportLoadError's result for a failed
 * load. The old turn is loaded together with the reference files and the new one alone, so both
 * are compared against one set. Errors and the warning go to `err`, leaving `out` to the requested
 * text.
 */
#include "diff/diff_run.hpp"

#include <memory>

#include "data/error_report.hpp"
#include "data/program_flags.hpp"
#include "data/result_loader.hpp"
#include "data/turn_loading.hpp"
#include "diff/diff_output.hpp"

namespace quellmar {

int runDiff(const DiffRequest& request, std::ostream& out, std::ostream& err, bool colour) {
  switch (request.action) {
    case DiffRequest::Action::usage:
      printDiffUsage(out);
      return 0;
    case DiffRequest::Action::version:
      out << "quellmar-diff " << versionNumber << '\n';
      return 0;
    case DiffRequest::Action::fail:
      fatalError(err, request.error);
      return 1;
    case DiffRequest::Action::run:
      break;
  }
  // The reference files once and the old turn, as the viewer loads them; then the
  // new turn beside them.
  StartupSettings oldSettings = request.settings;
  // The request's settings name the new turn, so the copy changes only that name and keeps the
  // same star chart choice.
  oldSettings.rstFileName = request.oldFileName;
  const TurnLoad load = loadTurn(oldSettings);
  if (load.error) return reportLoadError(err, *load.error);
  const LoadedTurn& oldTurn = *load.turn;
  auto newTurn = std::make_unique<ResultData>();
  if (auto error = loadResultFile(request.settings.rstFileName, *newTurn))
    return reportLoadError(err, *error);

  const std::string oldName = printableName(request.oldFileName);
  const std::string newName = printableName(request.settings.rstFileName);
  const TurnInfo& before = oldTurn.result.turnInfo;
  const TurnInfo& after = newTurn->turnInfo;
  if (before.player != after.player) {
    fatalError(err, newName + ": a turn of player " + std::to_string(after.player) + ", " +
                        oldName + " is of player " + std::to_string(before.player));
    return 1;
  }
  // Equal numbers warn too, as with turn 12 against turn 12, but the comparison still runs.
  if (before.turn >= after.turn) {
    err << "Warning: " << oldName << ": turn " << before.turn << " is not older than turn "
        << after.turn << " of " << newName << '\n'
        << std::flush;
  }
  const TurnDiff diff = compareTurns({oldTurn.result, *newTurn, oldTurn.reference, request.settings,
                                      request.oldFileName, request.settings.rstFileName});
  if (request.json) {
    writeDiffJson(out, diff);
  } else {
    writeDiffText(out, diff, colour, request.all);
  }
  // Flushing pushes out buffered text first, so a late write error shows in the stream state
  // tested next.
  out.flush();
  if (!out) {
    // A full disk or a closed pipe must not pass for a complete report.
    fatalError(err, "cannot write to standard output");
    return 1;
  }
  return 0;
}

}  // namespace quellmar
