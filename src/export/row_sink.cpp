/*
 * Turns the put and open/close calls made for one record into typed cells held in the sink. The
 * open and close calls only move nestedDepth, and the put calls end in one helper that reads it,
 * so a value is kept only while exactly one object or list is open. Opens and closes must
 * therefore pair up.
 */
#include "export/row_sink.hpp"

#include "export/record_sink.hpp"

namespace quellmar {

namespace {

// Header and cells grow together here, so while collectHeader is set on a fresh sink, header[i]
// describes cells[i]. A skipped nested value adds to neither.
void putCell(RowSink& sink, std::string_view key, RowCell cell, std::optional<CellType> type) {
  if (sink.nestedDepth != 1) return;  // 1: in the record itself
  if (sink.collectHeader) sink.header.push_back({std::string(key), type});
  sink.cells.push_back(std::move(cell));
}

}  // namespace

void openObject(RowSink& sink, std::string_view) {
  ++sink.nestedDepth;
}
void closeObject(RowSink& sink) {
  --sink.nestedDepth;
}
void openList(RowSink& sink, std::string_view) {
  ++sink.nestedDepth;
}
void closeList(RowSink& sink) {
  --sink.nestedDepth;
}

void putNumber(RowSink& sink, std::string_view key, std::int64_t value) {
  putCell(sink, key, value, CellType::integer);
}
void putText(RowSink& sink, std::string_view key, std::string_view utf8) {
  putCell(sink, key, std::string(utf8), CellType::text);
}
void putFlag(RowSink& sink, std::string_view key, bool value) {
  putCell(sink, key, std::int64_t{value ? 1 : 0}, CellType::integer);
}
void putNull(RowSink& sink, std::string_view key) {
  putCell(sink, key, std::monostate{}, std::nullopt);
}

void putNumbers(RowSink& sink, std::string_view key, const std::uint16_t* values,
                std::size_t count) {
  // The list as the JSON document writes it, which SQLite's JSON functions read.
  std::string text = "[";
  // Values 3, 0, 7 become "[3, 0, 7]"; a count of 0 gives "[]", a text and not a null.
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += ", ";
    appendNumber(text, values[i]);
  }
  text += ']';
  putCell(sink, key, std::move(text), CellType::text);
}

void putText(RowSink& sink, std::string_view key, const std::optional<std::string>& utf8) {
  if (utf8) {
    putText(sink, key, std::string_view(*utf8));
  } else {
    // Unlike putNull, this still tells the header that the column holds text.
    putCell(sink, key, std::monostate{}, CellType::text);
  }
}

void putText(RowSink& sink, std::string_view key, const std::string& utf8) {
  putText(sink, key, std::string_view(utf8));
}
void putText(RowSink& sink, std::string_view key, const char* utf8) {
  putText(sink, key, std::string_view(utf8));
}

void putNumber(RowSink& sink, std::string_view key, const std::optional<std::int64_t>& value) {
  if (value) {
    putNumber(sink, key, *value);
  } else {
    putCell(sink, key, std::monostate{}, CellType::integer);
  }
}

}  // namespace quellmar
