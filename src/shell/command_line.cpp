// The viewer's plain lines before browsing: the banner, the version and the usage.
#include "shell/command_line.hpp"

#include <algorithm>
#include <ostream>
#include <string_view>

#include "data/program_flags.hpp"

namespace quellmar {

namespace {

// "--NAME FILE" or "--NAME=FILE" at `at`: the file's name into `value` and the
// arguments it took, or 0 when the argument is no such option ("--sincex" is a
// turn file's name). An empty name stays empty.
std::size_t takeOption(const std::vector<std::string>& arguments, std::size_t at,
                       std::string_view option, std::string& value, bool& given) {
  const std::string& argument = arguments[at];
  if (argument == option) {
    given = true;
    // With the option as the last argument, `value` stays as the caller passed it, but the count
    // is still 2, so the caller's position can end up one past the end of the list.
    if (at + 1 < arguments.size()) value = arguments[at + 1];
    return 2;
  }
  // The length test comes first so that the index below stays inside the string. For
  // "--since=a.rst" the character at 7 is '=' and the name starts at 8; "--since=" gives an empty
  // name.
  if (argument.size() > option.size() && argument.starts_with(option) &&
      argument[option.size()] == '=') {
    given = true;
    value = argument.substr(option.size() + 1);
    return 1;
  }
  return 0;
}

}  // namespace

// Takes options off the front until an argument is neither of the two, then leaves the rest to
// parseCommandLine. Errors found here are returned in `turn` as a fail action with a message.
ViewerCommandLine parseViewerCommandLine(const std::vector<std::string>& arguments) {
  ViewerCommandLine line;
  bool since = false;
  bool history = false;
  bool twice = false;
  std::size_t at = 0;
  while (at < arguments.size()) {
    // Copied before takeOption sets the flags, so a second use of the same option can be told from
    // the first.
    const bool hadSince = since;
    const bool hadHistory = history;
    std::string value;
    std::size_t taken = takeOption(arguments, at, "--since", value, since);
    if (taken != 0) {
      twice = twice || hadSince;
      line.sinceFileName = value;
    } else if ((taken = takeOption(arguments, at, "--history", value, history)) != 0) {
      twice = twice || hadHistory;
      line.historyFileName = value;
    } else {
      // An option after the first other argument is not looked for; it goes to parseCommandLine
      // with the rest.
      break;
    }
    at += taken;
  }
  if (at == 0) {
    line.turn = parseCommandLine(arguments);
    return line;
  }
  // "--since" alone gives `at` 2 with one argument: without the limit the iterator would pass the
  // end.
  const auto restStart = static_cast<std::ptrdiff_t>(std::min(at, arguments.size()));
  const std::vector<std::string> rest(arguments.begin() + restStart, arguments.end());
  // An empty rest is accepted only for --history without --since.
  const bool missing = (since && line.sinceFileName.empty()) ||
                       (history && line.historyFileName.empty()) ||
                       (rest.empty() && (since || !history));
  if (twice || missing) {
    line.turn.action = CommandLine::Action::fail;
    line.turn.message = twice ? "too many parameters" : "missing parameter";
    return line;
  }
  if (rest.empty()) return line;  // --history alone: its newest turn kept whole
  line.turn = parseCommandLine(rest);
  // The rest is not empty here, so rest[0] exists: "--since a.rst -?" runs with "-?" as the turn
  // file.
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

// The options stand before <rst-file> in these lines because the parser takes them only there.
void printUsage(std::ostream& out) {
  out << "Usage: quellmar [--since <old-rst>] <rst-file> [<xyplan.dat>|ignore]\n"
         "   or: quellmar --history <game.db> [<rst-file> [<xyplan.dat>|ignore]]\n"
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
         "    --history <game.db>\n"
         "                 the game's history database: the turns it keeps\n"
         "                 before the one shown (also --history=<game.db>)\n"
         "\n";
}

}  // namespace quellmar
