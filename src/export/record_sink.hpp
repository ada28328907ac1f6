// Where the section writers put their fields: a JSON text, or one CSV row. Both
// sinks take the same calls, so a section's fields are named in one place. A key
// is empty for an element of a list. The CSV row keeps the flat fields only:
// nested objects and lists of objects are left out, lists of numbers become one
// cell with a blank between the numbers. A text cell that a spreadsheet would run as
// a formula (its first character '=', '+', '-' or '@') gets an apostrophe before it
// unless the sink writes raw text; numbers are never text cells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/text.hpp"

namespace quellmar {

struct JsonSink {
  static constexpr std::size_t maxDepth = 16;
  std::string text;
  std::array<bool, maxDepth> hasItems{};  // per open object or list
  std::size_t depth = 0;
};

struct CsvSink {
  bool rawText = false;
  bool collectHeader = false;
  std::vector<std::string> header;
  std::vector<std::string> cells;
  std::size_t nestedDepth = 0;  // objects and lists open; the record itself is 1
};

void openObject(JsonSink& sink, std::string_view key);
void closeObject(JsonSink& sink);
void openList(JsonSink& sink, std::string_view key);
void closeList(JsonSink& sink);
void putNumber(JsonSink& sink, std::string_view key, std::int64_t value);
void putText(JsonSink& sink, std::string_view key, std::string_view utf8);
// A text from outside the game's files (a path typed on the command line): anything
// that is not printable ASCII is escaped, so no control character of any kind and
// no broken UTF-8 gets through.
void putForeignText(JsonSink& sink, std::string_view key, std::string_view text);
void putFlag(JsonSink& sink, std::string_view key, bool value);
void putNull(JsonSink& sink, std::string_view key);
// A number that need not be whole, in the shortest form that reads back the same.
void putReal(JsonSink& sink, std::string_view key, double value);
void putNumbers(JsonSink& sink, std::string_view key, const std::uint16_t* values,
                std::size_t count);

void openObject(CsvSink& sink, std::string_view key);
void closeObject(CsvSink& sink);
void openList(CsvSink& sink, std::string_view key);
void closeList(CsvSink& sink);
void putNumber(CsvSink& sink, std::string_view key, std::int64_t value);
void putText(CsvSink& sink, std::string_view key, std::string_view utf8);
void putFlag(CsvSink& sink, std::string_view key, bool value);
void putNull(CsvSink& sink, std::string_view key);
void putNumbers(CsvSink& sink, std::string_view key, const std::uint16_t* values,
                std::size_t count);

template <typename Sink>
void putText(Sink& sink, std::string_view key, const std::optional<std::string>& utf8) {
  if (utf8) {
    putText(sink, key, *utf8);
  } else {
    putNull(sink, key);
  }
}

template <typename Sink>
void putNumber(Sink& sink, std::string_view key, const std::optional<std::int64_t>& value) {
  if (value) {
    putNumber(sink, key, *value);
  } else {
    putNull(sink, key);
  }
}

template <typename Sink, std::size_t N>
void putNumbers(Sink& sink, std::string_view key, const std::array<std::uint16_t, N>& values) {
  putNumbers(sink, key, values.data(), N);
}

}  // namespace quellmar
