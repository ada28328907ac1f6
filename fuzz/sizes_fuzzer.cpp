// The browse loop at fuzzed terminal sizes, 0 to 510 columns by 0 to 255 rows, with
// the star chart open from the first key. The fuzzed bytes become the reference
// files and the turn file as for the whole program; of the bytes after them, the
// first three are the terminal's size (two for the columns, one for the rows) and
// the rest are keys, where the resize word (0, then scan code 255) takes the next
// three bytes as the terminal's new size. Besides the sanitizers, every pass must
// hand the terminal the page model or, while the chart is open on a terminal as
// large as the frame, a grid of exactly the terminal's size, its cursor on it, and
// no control character nor bell.
#include <cstddef>
#include <cstdint>

#include "support/load_input.hpp"
#include "support/program_browse.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quellmar;
  const fuzzing::ProgramInput input = fuzzing::splitProgramInput({data, size});
  // Each pass at the largest size draws and checks 130,050 cells: a few keys
  // reach every page and resize often enough.
  constexpr std::size_t keyLimit = 64;
  auto terminal = fuzzing::sizedTerminalFrom(input.keys, keyLimit,
                                             (input.flags & fuzzing::keysWaitingFlag) != 0);
  if (!terminal) return 0;
  LoadedTurn* turn = fuzzing::emptyTurn();
  if (!fuzzing::loadProgramInput(input, *turn)) return 0;
  terminal->firstKey = 'C';
  fuzzing::browseAsProgram(*turn, nullptr, *terminal, "sizes");
  return 0;
}
