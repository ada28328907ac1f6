// The rules are applied in a fixed order; every comparison is exact, so "IGNORE"
// is a star chart name, and "-?", "--help", "-h" and "--version" are requests only
// when they stand alone: a turn file named "--help" is opened as "./--help".
#include "data/turn_arguments.hpp"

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

}  // namespace quellmar
