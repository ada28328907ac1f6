// The quellmar-diff executable: two turns of one player compared, the report on
// standard output.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "diff/diff_command_line.hpp"
#include "diff/diff_output.hpp"
#include "diff/diff_run.hpp"

int main(int argc, char** argv) {
  const quellmar::DiffRequest request =
      quellmar::parseDiffCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  const bool colour =
      quellmar::useColour(isatty(STDOUT_FILENO) == 1, std::getenv("NO_COLOR"), std::getenv("TERM"));
  return quellmar::runDiff(request, std::cout, std::cerr, colour);
}
