// One record as a row of typed cells, for the history database: the same calls as
// the JSON and CSV sinks, so a table's columns are the export's keys. Numbers and
// flags are whole numbers (a flag 0 or 1), texts UTF-8 as the JSON export holds
// them, a list of numbers the JSON text of the list; nested objects and lists of
// objects are left out, as in the CSV row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quellmar {

enum class CellType { integer, text };

using RowCell = std::variant<std::monostate, std::int64_t, std::string>;

struct RowColumn {
  std::string name;
  // What a value of the column is; nullopt while only nulls have been seen.
  std::optional<CellType> type;
};

struct RowSink {
  bool collectHeader = false;
  std::vector<RowColumn> header;
  std::vector<RowCell> cells;
  std::size_t nestedDepth = 0;  // objects and lists open; the record itself is 1
};

void openObject(RowSink& sink, std::string_view key);
void closeObject(RowSink& sink);
void openList(RowSink& sink, std::string_view key);
void closeList(RowSink& sink);
void putNumber(RowSink& sink, std::string_view key, std::int64_t value);
void putText(RowSink& sink, std::string_view key, std::string_view utf8);
void putFlag(RowSink& sink, std::string_view key, bool value);
void putNull(RowSink& sink, std::string_view key);
void putNumbers(RowSink& sink, std::string_view key, const std::uint16_t* values,
                std::size_t count);
// A value that may be missing, its column typed all the same.
void putText(RowSink& sink, std::string_view key, const std::optional<std::string>& utf8);
// Exact matches for a string and a literal, which would otherwise convert to either.
void putText(RowSink& sink, std::string_view key, const std::string& utf8);
void putText(RowSink& sink, std::string_view key, const char* utf8);
void putNumber(RowSink& sink, std::string_view key, const std::optional<std::int64_t>& value);

}  // namespace quellmar
