// The comparison written out: as a text report for a reader, or as one JSON
// document for scripts.
#pragma once

#include <ostream>

#include "rules/turn_diff.hpp"

namespace quellmar {

// Gains in green and losses in red when `colour` is set, plain text otherwise;
// with `all` the computed values that only follow from a listed change too.
void writeDiffText(std::ostream& out, const TurnDiff& diff, bool colour, bool all = false);
void writeDiffJson(std::ostream& out, const TurnDiff& diff);

// Colour only for a terminal, and never when NO_COLOR is set (to anything) or
// the terminal is "dumb". `noColor` and `term` are the variables' values, null
// when unset.
bool useColour(bool outputIsTerminal, const char* noColor, const char* term);

}  // namespace quellmar
