// The viewer's plain lines before browsing: the banner, the version and the usage.
#include "shell/command_line.hpp"

#include <ostream>

#include "data/program_flags.hpp"

namespace quellmar {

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

}  // namespace quellmar
