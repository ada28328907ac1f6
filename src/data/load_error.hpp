// What a loader hands back when a file cannot be loaded. No loader prints or exits;
// the programs turn the error into its one report line (error_report.hpp) and the
// exit code.
#pragma once

#include <optional>
#include <string>

namespace quellmar {

enum class LoadFailure {
  notSpecified,   // a reference file given an empty name
  cannotOpen,     // the turn file cannot be opened (missing, a directory, refused)
  notFound,       // a reference file cannot be opened
  endsEarly,      // the file ends before a read
  outsideFile,    // a position before the start or beyond the end of the file
  aboveCapacity,  // a count above its table's capacity
  readFailed,     // the system reported an error while reading
  beyondLimit,    // a read beyond the most of the file that is ever read
};

struct LoadError {
  LoadFailure failure = LoadFailure::endsEarly;
  std::string file;      // the name as passed, or as found on disk once opened
  std::string what;      // what was being read, e.g. "ship record 12"
  long long offset = 0;  // where in the file (0-based), where that applies
};

using LoadStatus = std::optional<LoadError>;  // empty: loaded

// 1 for the open failures, 100 for a file that could not be read to its end.
int exitCodeOf(const LoadError& error);

// The message that follows "Error: ", one line, control characters of the file name
// removed so that no name can steer the terminal.
std::string loadErrorText(const LoadError& error);

// A name with every control character taken out: C0, DEL and C1 (as UTF-8 or as a
// lone byte); every other byte is kept.
std::string printableName(const std::string& name);

}  // namespace quellmar
