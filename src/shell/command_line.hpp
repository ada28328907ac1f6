// The command line: "<rst-file> [<xyplan.dat>|ignore]", or a single "-?", "--help" or
// "-h" for the usage text, or a single "--version".
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "data/startup_settings.hpp"

namespace quellmar {

struct CommandLine {
  enum class Action { run, usage, version, fail } action = Action::run;
  StartupSettings settings;
  std::string message;  // for fail: what follows "Error: "
};

// `arguments` excludes the program name; each is kept whole, of any length.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

void printBanner(std::ostream& out);
void printUsage(std::ostream& out);
// The name and version alone on one line.
void printVersion(std::ostream& out);
// "Error: " and the message on one line; the caller ends the run with exit code 1
// (or 100 for a file that could not be read to its end).
void fatalError(std::ostream& err, const std::string& message);

}  // namespace quellmar
