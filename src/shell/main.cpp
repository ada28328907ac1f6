// The quellmar executable: start-up on plain lines, then browsing in the terminal.
#include <iostream>
#include <string>
#include <vector>

#include "shell/startup.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  quellmar::StartupOutcome outcome = quellmar::runStartup(arguments, std::cout, std::cerr);
  if (!outcome.turn) return outcome.exitCode;
  return 0;
}
