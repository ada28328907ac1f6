// Helpers of the export's tests: run the export on a turn in memory, and a strict
// reader of RFC 4180 text that refuses anything the format does not allow.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "export/export_turn.hpp"
#include "support/view_fixture.hpp"

namespace quellmar::testing {

inline std::string exportOf(const ViewFixture& turn, ExportFormat format) {
  std::ostringstream out;
  writeExport(out, *turn.result, *turn.reference, turn.settings, format);
  return out.str();
}

using CsvRows = std::vector<std::vector<std::string>>;

// nullopt when `text` is not valid RFC 4180 with CRLF line ends, or when its rows
// differ in length.
inline std::optional<CsvRows> readCsv(const std::string& text) {
  CsvRows rows;
  std::vector<std::string> row;
  std::string field;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {
      if (!field.empty()) return std::nullopt;
      for (++i;; ++i) {
        if (i >= text.size()) return std::nullopt;
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        } else {
          field += text[i];
        }
      }
      if (i < text.size() && text[i] != ',' && text[i] != '\r') return std::nullopt;
      continue;
    }
    if (text[i] == ',') {
      row.push_back(field);
      field.clear();
      ++i;
    } else if (text[i] == '\r') {
      if (i + 1 >= text.size() || text[i + 1] != '\n') return std::nullopt;
      row.push_back(field);
      field.clear();
      rows.push_back(row);
      row.clear();
      i += 2;
    } else if (text[i] == '\n') {
      return std::nullopt;
    } else {
      field += text[i++];
    }
  }
  if (!field.empty() || !row.empty()) return std::nullopt;  // the last row lacks its CRLF
  for (const auto& r : rows) {
    if (r.size() != rows.front().size()) return std::nullopt;
  }
  return rows;
}

// The cell of `column` in data row `row` (1 = the first row after the header).
inline std::string csvCell(const CsvRows& rows, std::size_t row, const std::string& column) {
  for (std::size_t c = 0; c < rows.front().size(); ++c) {
    if (rows.front()[c] == column) return rows.at(row).at(c);
  }
  return "<no column " + column + ">";
}

}  // namespace quellmar::testing
