// Browsing as the viewer does after start-up: the frame drawn for the turn on show,
// then the browse loop with the program's pages, < and > stepping through `steps`
// when there are any (the two turns of --since, or the turns of --history), on a
// fuzzed terminal whose display checks every pass (sized_terminal.hpp).
#pragma once

#include "data/turn_loading.hpp"
#include "shell/turn_steps.hpp"
#include "support/sized_terminal.hpp"

namespace quellmar::fuzzing {

// `target` names the fuzz target in a report.
void browseAsProgram(const LoadedTurn& turn, TurnSteps* steps, SizedTerminal& terminal,
                     const char* target);

}  // namespace quellmar::fuzzing
