// Loading a split fuzz input as start-up loads the files, through the loaders'
// decoding halves, in start-up's order. A reference file shorter than its block is
// repeated to the block's length.
#pragma once

#include "data/turn_loading.hpp"
#include "support/program_input.hpp"

namespace quellmar::fuzzing {

// A turn as start-up begins with it, the same object on every call: a fresh turn of
// this size per input would cost more than the browsing.
LoadedTurn* emptyTurn();

// Reference file `n` of the input as it is loaded: a short part stands for a whole
// file by repeating, so that a few hundred fuzzed bytes give every entry of a table
// hostile contents and inputs stay small enough to be fast (loading errors of short
// files are the reference fuzzer's business). The same buffer for each `n` on
// every call.
Bytes wholeReferenceFile(Bytes part, std::size_t n);

// False when a file would have ended the run before browsing.
bool loadProgramInput(const ProgramInput& input, LoadedTurn& turn);

}  // namespace quellmar::fuzzing
