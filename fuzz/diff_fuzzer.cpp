// quellmar-diff on two hostile turns: the fuzzed bytes become the reference files
// and the old turn as for the whole program, and the bytes after them, where the
// program's input has its keys, the new turn. Both turns are compared whatever
// their players, and the comparison is written as JSON, which must parse into an
// object, and as text (with its computed values too when the second bit of the
// flags byte is set, as --all asks) with colour and without: UTF-8 without a control character
// but the line feed, the coloured text holding no escape sequence but the report's
// own three colours, and the same text as the plain one once they are taken out.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/result_loader.hpp"
#include "diff/diff_output.hpp"
#include "rules/turn_diff.hpp"
#include "support/load_input.hpp"
#include "support/output_checks.hpp"

namespace {

using namespace quellmar;

[[noreturn]] void fail(const char* what, std::size_t at) {
  fuzzing::fail("diff", what, at);
}

// The coloured report with its colour sequences taken out; any other escape fails.
std::string withoutColours(std::string_view text) {
  static constexpr std::string_view colours[] = {"\x1b[32m", "\x1b[31m", "\x1b[0m"};
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t k = 0; k < text.size();) {
    if (text[k] != '\x1b') {
      plain += text[k++];
      continue;
    }
    std::size_t length = 0;
    for (std::string_view colour : colours)
      if (text.substr(k, colour.size()) == colour) length = colour.size();
    if (length == 0) fail("an escape that is not a colour", k);
    k += length;
  }
  return plain;
}

// The bit that is the program's keys-waiting flag, which the comparison has no use for.
constexpr std::uint8_t allValuesFlag = 2;

std::string textReport(const TurnDiff& diff, bool colour, bool all) {
  std::ostringstream out;
  writeDiffText(out, diff, colour, all);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ProgramInput input = fuzzing::splitProgramInput({data, size});
  LoadedTurn* oldTurn = fuzzing::emptyTurn();
  if (!fuzzing::loadProgramInput(input, *oldTurn)) return 0;
  static const auto empty = std::make_unique<ResultData>();
  static const auto newTurn = std::make_unique<ResultData>();
  *newTurn = *empty;
  if (decodeResultFile(input.keys, "new.rst", *newTurn)) return 0;

  const TurnDiff diff = compareTurns(
      {oldTurn->result, *newTurn, oldTurn->reference, oldTurn->settings, "old.rst", "new.rst"});
  std::ostringstream out;
  writeDiffJson(out, diff);
  const std::string json = out.str();
  fuzzing::checkText("diff", json, false);
  if (!nlohmann::json::accept(json)) fail("JSON that does not parse", 0);
  const std::size_t first = json.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || json[first] != '{') fail("JSON that is no object", 0);

  const bool all = (input.flags & allValuesFlag) != 0;
  const std::string plain = textReport(diff, false, all);
  fuzzing::checkText("diff", plain, false);
  if (withoutColours(textReport(diff, true, all)) != plain)
    fail("the coloured text is not the plain one in colour", 0);
  return 0;
}
