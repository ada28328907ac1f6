// One run of quellmar-diff from its parsed command line: the reference files and
// both turns loaded as the viewer loads a turn, the pair checked, the comparison
// written. Returns the exit code.
#pragma once

#include <ostream>

#include "diff/diff_command_line.hpp"

namespace quellmar {

int runDiff(const DiffRequest& request, std::ostream& out, std::ostream& err, bool colour);

}  // namespace quellmar
