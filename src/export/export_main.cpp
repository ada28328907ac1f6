// The quellmar-export executable: loads the turn exactly as the viewer does, then
// writes it to standard output as JSON, or one section as CSV.
#include <iostream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "export/export_command_line.hpp"
#include "export/export_turn.hpp"
#include "shell/command_line.hpp"
#include "shell/startup.hpp"

namespace {

// Takes the viewer's start-up lines: standard output carries only the export.
struct DiscardBuffer : std::streambuf {
  int overflow(int c) override { return traits_type::not_eof(c); }
};

}  // namespace

int main(int argc, char** argv) {
  const quellmar::ExportRequest request =
      quellmar::parseExportCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!request.error.empty()) {
    quellmar::fatalError(std::cerr, request.error);
    return 1;
  }
  if (request.usage) {
    quellmar::printExportUsage(std::cout);
    return 0;
  }
  if (request.version) {
    quellmar::printExportVersion(std::cout);
    return 0;
  }
  DiscardBuffer discard;
  std::ostream startupLines(&discard);
  quellmar::StartupOutcome outcome =
      quellmar::runStartup(request.viewerArguments, startupLines, std::cerr);
  if (!outcome.turn) return outcome.exitCode;
  const quellmar::LoadedTurn& turn = *outcome.turn;
  quellmar::writeExport(std::cout, turn.result, turn.reference, turn.settings, request.format);
  std::cout.flush();
  if (!std::cout) {
    // A full disk or a closed pipe must not pass for a complete export.
    quellmar::fatalError(std::cerr, "cannot write to standard output");
    return 1;
  }
  return 0;
}
