// The one error writer of every program: "Error: " and the message on one line,
// flushed at once. The caller ends the run with the exit code that goes with it.
#pragma once

#include <iosfwd>
#include <string_view>

#include "data/load_error.hpp"

namespace quellmar {

void fatalError(std::ostream& err, std::string_view message);

// Writes the report of a load failure and gives its exit code (1 or 100).
int reportLoadError(std::ostream& err, const LoadError& error);

}  // namespace quellmar
