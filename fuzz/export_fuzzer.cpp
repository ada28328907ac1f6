// The exporter on hostile turns: the fuzzed bytes become the reference files and the
// turn file as for the whole program, and the first key byte picks the format. The
// output must be UTF-8 without control characters but line ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "export/export_turn.hpp"
#include "support/load_input.hpp"

namespace {

using namespace quellmar;

[[noreturn]] void fail(const char* what, std::size_t at) {
  std::fprintf(stderr, "export fuzzer: %s at byte %zu\n", what, at);
  std::abort();
}

// Well-formed UTF-8 (no overlong forms, no surrogates) and no C0, DEL or C1 but CR, LF.
void checkText(const std::string& text) {
  for (std::size_t k = 0; k < text.size();) {
    const auto lead = static_cast<unsigned char>(text[k]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || k + length > text.size())
      fail("no UTF-8", k);
    std::uint32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[k + i]);
      if ((next & 0xC0) != 0x80) fail("no UTF-8", k);
      point = (point << 6) | (next & 0x3Fu);
    }
    constexpr std::uint32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
      fail("no UTF-8", k);
    if ((point < 0x20 && point != '\n' && point != '\r') || (point >= 0x7F && point <= 0x9F))
      fail("a control character", k);
    k += length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ProgramInput input = fuzzing::splitProgramInput({data, size});
  LoadedTurn* turn = fuzzing::emptyTurn();
  if (!fuzzing::loadProgramInput(input, *turn)) return 0;
  constexpr ExportFormat formats[] = {ExportFormat::json,       ExportFormat::shipsCsv,
                                      ExportFormat::planetsCsv, ExportFormat::starbasesCsv,
                                      ExportFormat::targetsCsv, ExportFormat::scoresCsv};
  const std::size_t pick = input.keys.empty() ? 0 : input.keys[0] % std::size(formats);
  std::ostringstream out;
  writeExport(out, turn->result, turn->reference, turn->settings, formats[pick]);
  checkText(out.str());
  return 0;
}
