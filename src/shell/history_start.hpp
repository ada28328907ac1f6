// The start-up of --history: the history database opened read-only and checked, the
// turn shown (the turn file, or without one the newest turn the database keeps
// whole) and the turns it keeps whole before it, as the turns < and > step through.
// The turn before the shown one is loaded here, so that a kept file that fails to
// load is reported before browsing, as a turn file would be; the older ones load
// as they are needed, from the database held open.
#pragma once

#include <iosfwd>
#include <memory>

#include "shell/command_line.hpp"
#include "shell/startup.hpp"

namespace quellmar {

// Reports every failure on `err` ("Error: " naming the file) and gives its exit code.
StartupOutcome startWithHistory(const ViewerCommandLine& line, std::ostream& err);

}  // namespace quellmar
