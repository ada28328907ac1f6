/*
 * Sorts the arguments into flags and files in one pass, then decides by the number of files what
 * is asked: two or three files run a comparison, a lone usage or version word is answered on its
 * own, anything else fails with its error text. The flags may stand anywhere, so nothing is
 * settled until the pass is over.
 */
#include "diff/diff_command_line.hpp"

#include "data/program_flags.hpp"
#include "data/turn_arguments.hpp"

namespace quellmar {

DiffRequest parseDiffCommandLine(const std::vector<std::string>& arguments) {
  DiffRequest request;
  std::vector<std::string> files;
  bool tooMany = false;
  for (const std::string& argument : arguments) {
    if (argument == "--json") {
      // A flag given twice counts as too many parameters: the first "--json" leaves tooMany false,
      // the second finds request.json already set.
      tooMany = tooMany || request.json;
      request.json = true;
    } else if (argument == "--all") {
      tooMany = tooMany || request.all;
      request.all = true;
    } else {
      files.push_back(argument);
    }
  }
  // As the export takes them: a request only when it stands alone beside "--json"
  // and "--all".
  if (files.size() == 1 && !tooMany && isUsageRequest(files[0])) {
    request.action = DiffRequest::Action::usage;
    return request;
  }
  if (files.size() == 1 && !tooMany && isVersionRequest(files[0])) {
    request.action = DiffRequest::Action::version;
    return request;
  }
  if (tooMany || files.size() > 3 || files.size() < 2) {
    request.action = DiffRequest::Action::fail;
    // A repeated flag outranks a missing file: "a.rst --json --json" is reported as too many
    // parameters, "a.rst --json" as a missing one.
    request.error = files.size() < 2 && !tooMany ? "missing parameter" : "too many parameters";
    return request;
  }
  request.oldFileName = files[0];
  // The new turn and the star chart as every program takes a turn's arguments;
  // two of them are never a request for the usage or the version.
  if (files.size() == 3) {
    request.settings = parseCommandLine({files[1], files[2]}).settings;
  } else {
    // Without a third argument the star chart settings keep their defaults.
    request.settings.rstFileName = files[1];
  }
  return request;
}

void printDiffUsage(std::ostream& out) {
  out << "Usage: quellmar-diff <old-rst> <new-rst> [<xyplan.dat>|ignore] [--json] [--all]\n"
         "   or: quellmar-diff -?\n"
         "\n"
         "Parameters:\n"
         "    <old-rst>      name and path of the earlier turn's rst-file\n"
         "    <new-rst>      name and path of the later turn's rst-file\n"
         "    <xyplan.dat>   name and path of xyplan.dat, if using an\n"
         "                   alternative starchart\n"
         "    ignore         do not use xyplan.dat file\n"
         "    --json         write the comparison as JSON instead of text\n"
         "    --all          in the text, also the computed values that only\n"
         "                   follow from a change listed beside them\n"
         "\n"
         "Both turns must be of one player. The reference files are read from the\n"
         "current directory. The comparison goes to standard output; no file is\n"
         "written.\n";
}

}  // namespace quellmar
