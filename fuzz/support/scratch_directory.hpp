// A directory of this fuzzing process's own, on a memory file system where there is
// one (the history's imports wait for the disk at every commit), removed when the
// process ends: for the files a target hands the programs by name.
#pragma once

#include <functional>
#include <string>

#include "support/program_input.hpp"

namespace quellmar::fuzzing {

// The absolute path of `name` in the directory, which is made on the first call.
std::string scratchPath(const std::string& name);

// The path of the database `name` in the directory, with no such database there
// nor its journal: for a fresh database each input.
std::string freshDatabase(const std::string& name);

// Writes the input's reference files, each repeated to its whole length as
// load_input.hpp reads them, under the names start-up opens.
void writeReferenceFiles(const ProgramInput& input);

void writeScratchFile(const std::string& name, Bytes bytes);

// Runs `run` with the directory as the current one, as start-up reads the
// reference files from there, and goes back to where the process was.
void inScratchDirectory(const std::function<void()>& run);

}  // namespace quellmar::fuzzing
