// The viewer's command line (parsed as every program parses a turn's arguments) and
// the plain lines it writes before browsing.
#pragma once

#include <iosfwd>

#include "data/error_report.hpp"
#include "data/turn_arguments.hpp"

namespace quellmar {

void printBanner(std::ostream& out);
void printUsage(std::ostream& out);
// The name and version alone on one line.
void printVersion(std::ostream& out);

}  // namespace quellmar
