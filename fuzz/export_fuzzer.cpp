// The exporter on hostile turns: the fuzzed bytes become the reference files and the
// turn file as for the whole program, and the first key byte picks the format (and
// for CSV whether text cells are guarded or raw). The
// output must be UTF-8 without control characters but line ends, and what a reader
// takes it for: JSON that parses, or CSV whose every row has the header's fields.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "export/export_command_line.hpp"
#include "export/export_turn.hpp"
#include "support/load_input.hpp"
#include "support/output_checks.hpp"

namespace {

using namespace quellmar;

[[noreturn]] void fail(const char* what, std::size_t at) {
  fuzzing::fail("export", what, at);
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
  const bool raw = !input.keys.empty() && (input.keys[0] / formats.size()) % 2 == 1;
  std::ostringstream out;
  writeExport(out, turn->result, turn->reference, turn->settings, formats[pick],
              raw ? CsvCells::raw : CsvCells::guarded);
  const std::string text = out.str();
  fuzzing::checkText("export", text, true);
  if (formats[pick] == ExportFormat::json)
    checkJson(text);
  else
    checkCsv(text);
  return 0;
}
