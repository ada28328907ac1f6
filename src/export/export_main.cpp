// The quellmar-export executable: loads the turn exactly as the viewer does, then
// writes it to standard output as JSON, or one section as CSV, or adds it to a
// history database.
#include <csignal>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "data/error_report.hpp"
#include "data/turn_arguments.hpp"
#include "data/turn_loading.hpp"
#include "export/export_command_line.hpp"
#include "export/export_turn.hpp"
#include "export/history_database.hpp"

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
  // The turn's own arguments, checked as the viewer checks them.
  const quellmar::CommandLine line = quellmar::parseCommandLine(request.viewerArguments);
  if (line.action == quellmar::CommandLine::Action::fail) {
    quellmar::fatalError(std::cerr, line.message);
    return 1;
  }
  const quellmar::TurnLoad load = quellmar::loadTurn(line.settings, !request.database.empty());
  if (load.error) return quellmar::reportLoadError(std::cerr, *load.error);
  const quellmar::LoadedTurn& turn = *load.turn;
  if (!request.database.empty()) {
    // A write beyond the file-size limit (ulimit -f) then fails with EFBIG and is
    // reported as a full disk is, with the import rolled back, instead of killing.
    std::signal(SIGXFSZ, SIG_IGN);
    const quellmar::HistoryImport import = quellmar::addTurnToHistory(
        request.database, turn.result, turn.reference, turn.settings, turn.resultFileBytes);
    if (!import.replaced.empty()) std::cerr << "Warning: " << import.replaced << '\n';
    if (import.error.empty()) return 0;
    quellmar::fatalError(std::cerr, import.error);
    return 1;
  }
  quellmar::writeExport(std::cout, turn.result, turn.reference, turn.settings, request.format,
                        request.cells);
  std::cout.flush();
  if (!std::cout) {
    // A full disk or a closed pipe must not pass for a complete export.
    quellmar::fatalError(std::cerr, "cannot write to standard output");
    return 1;
  }
  return 0;
}
