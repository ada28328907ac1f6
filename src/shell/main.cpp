// The quellmar executable: start-up on plain lines, then browsing in the
// terminal, then the terminal given back exactly as it was found.
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "screen/terminal.hpp"
#include "shell/browse_loop.hpp"
#include "shell/command_line.hpp"
#include "shell/startup.hpp"
#include "shell/summary_frame.hpp"

namespace {

using namespace quellmar;

struct RunEnd {
  int exitCode = 0;
  int signalNumber = 0;
  std::string error;  // reported after the terminal is given back
};

RunEnd browse(LoadedTurn& turn, std::unique_ptr<ResultData> oldTurn,
              std::unique_ptr<TurnSteps> kept) {
  TextScreen screen = browseScreen();
  const ScreenSnapshot userScreen = saveScreen(screen);
  const Keyboard keyboard = terminalKeyboard();
  // Matching the records is quick; each record's values are compared as it is shown.
  BrowsePages pages;
  TurnSteps steps;
  if (kept != nullptr) {
    pages.steps = kept.get();
  } else if (oldTurn != nullptr) {
    steps = sinceSteps(std::move(oldTurn), turn.result);
    pages.steps = &steps;
  }
  const ViewContext view{turn.result, turn.reference, turn.settings, screen};
  try {
    drawSummaryFrame(shownView(view, pages.steps));
    runBrowseLoop(view, keyboard, terminalDisplay(), std::move(pages));
  } catch (const TerminalEnd& end) {
    return RunEnd{end.exitCode, end.signalNumber, {}};
  } catch (const std::exception& failure) {
    return RunEnd{1, 0, failure.what()};
  }
  restoreScreen(screen, userScreen);
  showCursor(screen);
  return RunEnd{};
}

}  // namespace

int main(int argc, char** argv) {
  installStartupInterrupt();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  StartupOutcome outcome = runStartup(arguments, std::cout, std::cerr);
  std::cout.flush();
  if (!outcome.turn) return outcome.exitCode;

  if (!standardStreamsAreTerminals()) {
    fatalError(std::cerr, "browsing needs a terminal on standard input and output");
    return 1;
  }
  std::string problem;
  if (!startTerminal(problem)) {
    fatalError(std::cerr, problem);
    return 1;
  }
  const RunEnd end = browse(*outcome.turn, std::move(outcome.oldTurn), std::move(outcome.steps));
  // A start-up that loaded the turn wrote the banner alone; a terminal without an
  // alternate screen gets it written again.
  std::ostringstream plainLines;
  printBanner(plainLines);
  stopTerminal(plainLines.str());
  if (end.exitCode == 255 && end.signalNumber == 0) std::cout << "^C\n" << std::flush;
  if (!end.error.empty()) fatalError(std::cerr, end.error);
  if (end.signalNumber != 0) {
    std::signal(end.signalNumber, SIG_DFL);
    std::raise(end.signalNumber);
  }
  return end.exitCode;
}
