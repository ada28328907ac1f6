// The exporter on hostile turns: the fuzzed bytes become the reference files and the
// turn file as for the whole program, and the first key byte picks the format. The
// output must be UTF-8 without control characters but line ends, and what a reader
// takes it for: JSON that parses, or CSV whose every row has the header's fields.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "export/export_command_line.hpp"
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

// RFC 4180 as a spreadsheet reads it: fields split at commas outside quotes, a quoted
// field ends at a lone quote followed by a comma or the row's end, every row ends in
// CR LF, and every row has as many fields as the header.
void checkCsv(const std::string& text) {
  std::size_t rows = 0, fields = 1, headerFields = 0;
  bool quoted = false, fieldStart = true, quoteClosed = false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (quoted) {
      if (c == '"' && k + 1 < text.size() && text[k + 1] == '"') {
        ++k;
      } else if (c == '"') {
        quoted = false;
        quoteClosed = true;
      }
      continue;
    }
    if (c == ',' || c == '\r') {
      if (c == '\r') {
        if (k + 1 >= text.size() || text[k + 1] != '\n') fail("CSV: a CR without its LF", k);
        ++k;
        if (rows == 0) headerFields = fields;
        if (fields != headerFields) fail("CSV: a row whose field count is not the header's", k);
        ++rows;
        fields = 0;
      }
      ++fields;
      fieldStart = true;
      quoteClosed = false;
      continue;
    }
    if (c == '\n') fail("CSV: a line feed outside quotes", k);
    if (quoteClosed) fail("CSV: text after a field's closing quote", k);
    if (c == '"' && !fieldStart) fail("CSV: a quote inside an unquoted field", k);
    quoted = c == '"';
    fieldStart = false;
  }
  if (quoted) fail("CSV: a quoted field never closed", text.size());
  if (rows == 0 || !fieldStart || fields != 1)
    fail("CSV: no header, or a row without its end", text.size());
}

// Validated without building the document: a tree of a full turn costs more than the
// export itself, and the fuzzer's speed is what finds faults.
void checkJson(const std::string& text) {
  if (!nlohmann::json::accept(text)) fail("JSON that does not parse", 0);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || text[first] != '{') fail("JSON that is no object", 0);
}

// JSON, then every section "--csv" takes, picked as the command line picks them, so
// that a new section is fuzzed as soon as it exists.
std::vector<ExportFormat> allFormats() {
  std::vector<ExportFormat> formats{ExportFormat::json};
  for (std::string_view name : csvSectionNames())
    formats.push_back(parseExportCommandLine({"fuzz.rst", "--csv", std::string(name)}).format);
  return formats;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ProgramInput input = fuzzing::splitProgramInput({data, size});
  LoadedTurn* turn = fuzzing::emptyTurn();
  if (!fuzzing::loadProgramInput(input, *turn)) return 0;
  static const std::vector<ExportFormat> formats = allFormats();
  const std::size_t pick = input.keys.empty() ? 0 : input.keys[0] % formats.size();
  std::ostringstream out;
  writeExport(out, turn->result, turn->reference, turn->settings, formats[pick]);
  const std::string text = out.str();
  checkText(text);
  if (formats[pick] == ExportFormat::json)
    checkJson(text);
  else
    checkCsv(text);
  return 0;
}
