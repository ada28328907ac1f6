#include "diff/diff_run.hpp"

#include <memory>
#include <streambuf>

#include "data/load_error.hpp"
#include "data/program_flags.hpp"
#include "data/result_loader.hpp"
#include "diff/diff_output.hpp"
#include "shell/command_line.hpp"
#include "shell/startup.hpp"

namespace quellmar {

namespace {

struct DiscardBuffer : std::streambuf {
  int overflow(int c) override { return traits_type::not_eof(c); }
};

void reportError(std::ostream& err, const std::string& message) {
  err << "Error: " << message << '\n' << std::flush;
}

}  // namespace

int runDiff(const DiffRequest& request, std::ostream& out, std::ostream& err, bool colour) {
  switch (request.action) {
    case DiffRequest::Action::usage:
      printDiffUsage(out);
      return 0;
    case DiffRequest::Action::version:
      out << programVersion << '\n';
      return 0;
    case DiffRequest::Action::fail:
      reportError(err, request.error);
      return 1;
    case DiffRequest::Action::run:
      break;
  }
  // The reference files and the old turn, as the viewer loads them.
  std::vector<std::string> viewerArguments{request.oldFileName};
  if (!request.settings.useXyplan) {
    viewerArguments.push_back("ignore");
  } else if (request.settings.xyplanTyped) {
    viewerArguments.push_back(request.settings.xyplanFileName);
  }
  DiscardBuffer discard;
  std::ostream startupLines(&discard);
  StartupOutcome outcome = runStartup(viewerArguments, startupLines, err);
  if (!outcome.turn) return outcome.exitCode;
  const LoadedTurn& oldTurn = *outcome.turn;
  auto newTurn = std::make_unique<ResultData>();
  if (auto error = loadResultFile(request.settings.rstFileName, *newTurn)) {
    reportError(err, loadErrorText(*error));
    return exitCodeOf(*error);
  }

  const std::string oldName = printableName(request.oldFileName);
  const std::string newName = printableName(request.settings.rstFileName);
  const TurnInfo& before = oldTurn.result.turnInfo;
  const TurnInfo& after = newTurn->turnInfo;
  if (before.player != after.player) {
    reportError(err, newName + ": a turn of player " + std::to_string(after.player) + ", " +
                         oldName + " is of player " + std::to_string(before.player));
    return 1;
  }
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
    writeDiffText(out, diff, colour);
  }
  out.flush();
  if (!out) {
    // A full disk or a closed pipe must not pass for a complete report.
    reportError(err, "cannot write to standard output");
    return 1;
  }
  return 0;
}

}  // namespace quellmar
