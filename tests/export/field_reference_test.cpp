// The field reference: the manual page holds exactly the section the field lists
// give, every key the export writes is described where it stands, and nothing is
// described that the export does not write.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "export/field_reference.hpp"
#include "export/history_tables.hpp"
#include "export_testing.hpp"
#include "turn_builder/demo_game.hpp"

namespace quellmar::testing {
namespace {

using Keys = std::map<std::string, std::set<std::string>>;  // path to its keys

// Every key of every object, under the path of the object ("[]" for each element).
void collectKeys(const nlohmann::json& value, const std::string& path, Keys& keys) {
  if (value.is_object()) {
    keys[path];
    for (const auto& [key, item] : value.items()) {
      keys[path].insert(key);
      collectKeys(item, path.empty() ? key : path + "." + key, keys);
    }
  } else if (value.is_array()) {
    for (const auto& item : value) collectKeys(item, path + "[]", keys);
  }
}

Keys describedKeys() {
  Keys keys;
  for (const ReferencePart& part : fieldReference()) {
    for (std::string_view path : part.paths) {
      for (const ReferenceField& field : part.fields) {
        EXPECT_TRUE(keys[std::string(path)].insert(std::string(field.name)).second)
            << path << ": " << field.name << " described twice";
        EXPECT_FALSE(field.description.empty()) << path << ": " << field.name;
      }
    }
  }
  return keys;
}

// The demo turn holds every kind of object: stale and fought battles, stocked
// storage of every kind, targets, messages.
TEST(FieldReference, DescribesEveryKeyTheExportWritesAndNoOther) {
  const builder::DemoGame demo = builder::makeDemoGame();
  ViewFixture turn;
  *turn.result = *demo.result;
  *turn.reference = *demo.reference;
  Keys written;
  collectKeys(nlohmann::json::parse(exportOf(turn, ExportFormat::json)), "", written);
  const Keys described = describedKeys();
  for (const auto& [path, keys] : written) {
    const auto found = described.find(path);
    ASSERT_NE(found, described.end()) << "nothing described in " << path;
    for (const std::string& key : keys)
      EXPECT_TRUE(found->second.count(key)) << path << ": " << key << " is not described";
  }
  for (const auto& [path, keys] : described) {
    for (const std::string& key : keys)
      EXPECT_TRUE(written[path].count(key)) << path << ": " << key << " is never written";
  }
}

// Each column of the history database stands under the heading that names its
// table: a key of that heading, the row's key, or what the table's note names.
TEST(FieldReference, NamesTheTableOfEveryColumnOfTheHistoryDatabase) {
  std::map<std::string, std::set<std::string>> described;  // table to its keys
  for (const ReferencePart& part : fieldReference()) {
    if (part.table.empty()) continue;
    auto& keys = described[std::string(part.table)];
    keys.insert({"player", "turn", "number"});
    for (const ReferenceField& field : part.fields) {
      keys.insert(std::string(field.name));
      if (part.paths.front() == "combat[].sides[]") {
        std::string column(field.name);
        column[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(column[0])));
        keys.insert({"side1" + column, "side2" + column});
      }
    }
    for (std::string_view word : {"file", "added"}) {
      if (part.tableNote.find(std::string(word) + ",") != std::string_view::npos)
        keys.insert(std::string(word));
    }
  }
  for (const HistoryTable& table : historyTables()) {
    const auto keys = described.find(std::string(table.name));
    ASSERT_NE(keys, described.end()) << table.name << " is named by no heading";
    for (const RowColumn& column : table.columns)
      EXPECT_TRUE(keys->second.count(column.name)) << table.name << "." << column.name;
  }
}

// Edit the lists, then run build/quellmar-field-reference man/quellmar-export.1.
TEST(FieldReference, ManualPageHoldsTheSectionTheListsGive) {
  std::ifstream in(QUELLMAR_SOURCE_DIR "/man/quellmar-export.1");
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string page = whole.str();
  const std::size_t start = page.find(".SH FIELDS\n");
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = page.find("\n.SH ", start);
  ASSERT_NE(end, std::string::npos);
  std::ostringstream generated;
  writeFieldReferenceMan(generated);
  EXPECT_EQ(page.substr(start, end + 1 - start), generated.str())
      << "run quellmar-field-reference man/quellmar-export.1 to write the section anew";
}

}  // namespace
}  // namespace quellmar::testing
