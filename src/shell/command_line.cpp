// The viewer's plain lines before browsing: the banner, the version and the usage.
#include "shell/command_line.hpp"

#include <ostream>
#include <string_view>

#include "data/program_flags.hpp"

namespace quellmar {

// The option counts only as the first argument; without it the whole list goes to parseCommandLine
// and sinceFileName stays empty.
ViewerCommandLine parseViewerCommandLine(const std::vector<std::string>& arguments) {
  constexpr std::string_view option = "--since";
  ViewerCommandLine line;
  if (arguments.empty() || !arguments[0].starts_with(option)) {
    line.turn = parseCommandLine(arguments);
    return line;
  }
  std::vector<std::string> rest;
  if (arguments[0] == option) {
    if (arguments.size() >= 2) {
      line.sinceFileName = arguments[1];
      // For "--since old.rst new.rst" the rest begins at index 2 and holds new.rst. The size check
      // keeps begin() + 2 inside the vector; a lone "--since" leaves name and rest empty for the
      // check below.
      rest.assign(arguments.begin() + 2, arguments.end());
    }
  } else if (arguments[0].starts_with("--since=")) {
    // The name starts after the 7 characters of the option and its "=", at index 8.
    line.sinceFileName = arguments[0].substr(option.size() + 1);
    rest.assign(arguments.begin() + 1, arguments.end());
  } else {
    // "--sincex" is no option but a turn file's name.
    line.turn = parseCommandLine(arguments);
    return line;
  }
  // Both forms meet here: "--since=old.rst" alone has a name but no turn file. This must come
  // before rest[0] is read below.
  if (line.sinceFileName.empty() || rest.empty()) {
    line.turn.action = CommandLine::Action::fail;
    line.turn.message = "missing parameter";
    return line;
  }
  line.turn = parseCommandLine(rest);
  // A first argument that parses as usage or version is a file name here, so it is put back as the
  // turn file to run on.
  if (line.turn.action == CommandLine::Action::usage ||
      line.turn.action == CommandLine::Action::version) {
    line.turn.action = CommandLine::Action::run;
    line.turn.settings.rstFileName = rest[0];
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
  out << "Usage: quellmar [--since <old-rst>] <rst-file> [<xyplan.dat>|ignore]\n"
         "   or: quellmar -?\n"
         "\n"
         "Parameters:\n"
         "    <rst-file>   name and path of the rst-file\n"
         "    <xyplan.dat> name and path of xyplan.dat, if using an\n"
         "                 alternative starchart\n"
         "    ignore       do not use xyplan.dat file\n"
         "    --since <old-rst>\n"
         "                 an earlier turn of the same player: what changed\n"
         "                 since it is marked (also --since=<old-rst>)\n"
         "\n";
}

}  // namespace quellmar
