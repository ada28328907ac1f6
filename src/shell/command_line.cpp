// The rules are applied in a fixed order; every comparison is exact, so "IGNORE"
// is a star chart name, and "-?", "--help", "-h" and "--version" are requests only
// when they stand alone: a turn file named "--help" is opened as "./--help".
#include "shell/command_line.hpp"

#include <ostream>

#include "data/program_flags.hpp"

namespace quellmar {

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  if (arguments.size() == 1 && isUsageRequest(arguments[0])) {
    line.action = CommandLine::Action::usage;
    return line;
  }
  if (arguments.size() == 1 && isVersionRequest(arguments[0])) {
    line.action = CommandLine::Action::version;
    return line;
  }
  if (arguments.empty() || arguments.size() > 2) {
    line.action = CommandLine::Action::fail;
    line.message = arguments.empty() ? "missing parameter" : "too many parameters";
    return line;
  }
  line.settings.rstFileName = arguments[0];
  line.settings.useXyplan = true;
  if (arguments.size() == 2 && arguments[1] == "ignore") {
    line.settings.useXyplan = false;
    line.settings.xyplanFileName.clear();
  } else if (arguments.size() == 2) {
    line.settings.xyplanFileName = arguments[1];
    line.settings.xyplanTyped = true;
  } else {
    line.settings.xyplanFileName = "XYPLAN.DAT";
  }
  return line;
}

void printBanner(std::ostream& out) {
  out << '\n' << programVersion << "\n\n";
}

void printVersion(std::ostream& out) {
  out << programVersion << '\n';
}

void printUsage(std::ostream& out) {
  out << "Usage: quellmar <rst-file> [<xyplan.dat>|ignore]\n"
         "   or: quellmar -?\n"
         "\n"
         "Parameters:\n"
         "    <rst-file>   name and path of the rst-file\n"
         "    <xyplan.dat> name and path of xyplan.dat, if using an\n"
         "                 alternative starchart\n"
         "    ignore       do not use xyplan.dat file\n"
         "\n";
}

void fatalError(std::ostream& err, const std::string& message) {
  err << "Error: " << message << '\n' << std::flush;
}

}  // namespace quellmar
