/*
 * Checks the quoting of single fields against literal results, then whole rows by a round trip
 * through the strict reader readCsv.
 */
#include "export/csv_writer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "export_testing.hpp"

namespace quellmar::testing {
namespace {

TEST(CsvWriter, QuotesExactlyTheFieldsThatNeedIt) {
  // A comma, quote or line break forces quoting, and inner quotes double; spaces and backslashes
  // leave a field bare.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {" padded ", " padded "},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"line\nfeed", "\"line\nfeed\""},
      {"back\\slash", "back\\slash"},
  };
  for (const auto& [text, field] : cases) EXPECT_EQ(csvField(text), field) << text;
}

TEST(CsvWriter, RowsReadBackAsWritten) {
  const std::vector<std::string> header = {"name", "note"};
  // As many fields as the header, since readCsv refuses rows of unequal length; the first must be
  // written as "Q,""x""" to read back.
  const std::vector<std::string> row = {"Q,\"x\"", "a\r\nb"};
  std::string text;
  appendCsvRow(text, header);
  appendCsvRow(text, row);
  const auto rows = readCsv(text);
  ASSERT_TRUE(rows.has_value()) << text;
  EXPECT_EQ(*rows, (CsvRows{header, row}));
}

}  // namespace
}  // namespace quellmar::testing
