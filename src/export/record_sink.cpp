#include "export/record_sink.hpp"

#include <charconv>
#include <nlohmann/json.hpp>

namespace quellmar {

namespace {

// Most texts are plain ASCII and go out as they are; anything else is quoted by the
// library, which escapes it and replaces what is not UTF-8 (a file name typed on the
// command line may be anything).
void appendString(std::string& text, std::string_view utf8, bool asciiOnly = false) {
  bool plain = true;
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7E || c == '"' || c == '\\') {
      plain = false;
      break;
    }
  }
  if (plain) {
    text += '"';
    text += utf8;
    text += '"';
    return;
  }
  text += nlohmann::json(utf8).dump(-1, ' ', asciiOnly, nlohmann::json::error_handler_t::replace);
}

// A line end and the indentation of the current depth, two blanks a level.
void newLine(JsonSink& sink) {
  static constexpr std::string_view indentation =
      "\n                                ";  // 2 x maxDepth blanks
  sink.text.append(indentation.substr(0, 1 + 2 * sink.depth));
}

// The comma before every item but the first, its line and indentation, and its key.
void beginItem(JsonSink& sink, std::string_view key) {
  if (sink.depth > 0) {
    if (sink.hasItems[sink.depth - 1]) sink.text += ',';
    sink.hasItems[sink.depth - 1] = true;
    newLine(sink);
  }
  if (!key.empty()) {
    // Keys are this program's own plain names: nothing in them needs escaping.
    sink.text += '"';
    sink.text += key;
    sink.text += "\": ";
  }
}

void open(JsonSink& sink, std::string_view key, char bracket) {
  beginItem(sink, key);
  sink.text += bracket;
  // Deeper than any record nests; guards the table all the same.
  if (sink.depth < JsonSink::maxDepth) sink.hasItems[sink.depth++] = false;
}

void close(JsonSink& sink, char bracket) {
  if (sink.depth == 0) return;
  if (sink.hasItems[--sink.depth]) {
    newLine(sink);
  }
  sink.text += bracket;
}

void putCell(CsvSink& sink, std::string_view key, std::string cell) {
  if (sink.nestedDepth != 1) return;  // 1: in the record itself
  if (sink.collectHeader) sink.header.emplace_back(key);
  sink.cells.push_back(std::move(cell));
}

}  // namespace

void openObject(JsonSink& sink, std::string_view key) {
  open(sink, key, '{');
}
void closeObject(JsonSink& sink) {
  close(sink, '}');
}
void openList(JsonSink& sink, std::string_view key) {
  open(sink, key, '[');
}
void closeList(JsonSink& sink) {
  close(sink, ']');
}

void putNumber(JsonSink& sink, std::string_view key, std::int64_t value) {
  beginItem(sink, key);
  appendNumber(sink.text, value);
}

void putText(JsonSink& sink, std::string_view key, std::string_view utf8) {
  beginItem(sink, key);
  appendString(sink.text, utf8);
}

void putForeignText(JsonSink& sink, std::string_view key, std::string_view text) {
  beginItem(sink, key);
  appendString(sink.text, text, true);
}

void putFlag(JsonSink& sink, std::string_view key, bool value) {
  beginItem(sink, key);
  sink.text += value ? "true" : "false";
}

void putNull(JsonSink& sink, std::string_view key) {
  beginItem(sink, key);
  sink.text += "null";
}

void putReal(JsonSink& sink, std::string_view key, double value) {
  beginItem(sink, key);
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  sink.text.append(digits.data(), end);
}

void putNumbers(JsonSink& sink, std::string_view key, const std::uint16_t* values,
                std::size_t count) {
  beginItem(sink, key);
  sink.text += '[';
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) sink.text += ", ";
    appendNumber(sink.text, values[i]);
  }
  sink.text += ']';
}

void openObject(CsvSink& sink, std::string_view) {
  ++sink.nestedDepth;
}
void closeObject(CsvSink& sink) {
  --sink.nestedDepth;
}
void openList(CsvSink& sink, std::string_view) {
  ++sink.nestedDepth;
}
void closeList(CsvSink& sink) {
  --sink.nestedDepth;
}

void putNumber(CsvSink& sink, std::string_view key, std::int64_t value) {
  putCell(sink, key, std::to_string(value));
}
void putText(CsvSink& sink, std::string_view key, std::string_view utf8) {
  // Names come from the other players: a rival's ship named "=HYPERLINK(...)" must
  // reach the spreadsheet as text.
  const bool formula =
      !utf8.empty() && std::string_view("=+-@").find(utf8[0]) != std::string_view::npos;
  putCell(sink, key, formula && !sink.rawText ? "'" + std::string(utf8) : std::string(utf8));
}
void putFlag(CsvSink& sink, std::string_view key, bool value) {
  putCell(sink, key, value ? "true" : "false");
}
void putNull(CsvSink& sink, std::string_view key) {
  putCell(sink, key, "");
}

void putNumbers(CsvSink& sink, std::string_view key, const std::uint16_t* values,
                std::size_t count) {
  std::string cell;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) cell += ' ';
    cell += std::to_string(values[i]);
  }
  putCell(sink, key, std::move(cell));
}

}  // namespace quellmar
