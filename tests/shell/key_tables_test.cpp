// Every registered key table, walked as the help page, the README and the manual
// page read it: each key bound once in its table, every line with keys and help,
// and every key text clear of its help on the help page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/program_pages.hpp"

namespace quellmar {
namespace {

std::string keyName(Key key) {
  if (key.extended) return "scan code " + std::to_string(key.code);
  if (key.code >= ' ' && key.code < 127)
    return std::string("'") + static_cast<char>(key.code) + "'";
  return "code " + std::to_string(key.code);
}

TEST(KeyTables, EachKeyIsBoundOnceAndEveryLineHasKeysAndHelp) {
  const std::vector<RegisteredKeyTable> tables = keyTables();
  ASSERT_FALSE(tables.empty());
  for (const RegisteredKeyTable& table : tables) {
    SCOPED_TRACE(std::string(table.heading));
    EXPECT_FALSE(table.heading.empty());
    EXPECT_FALSE(table.lines.empty());
    std::vector<Key> bound;
    for (const ListedKeyLine& line : table.lines) {
      const HelpLine& shown = line.help.line;
      SCOPED_TRACE(std::string(shown.keys));
      EXPECT_FALSE(line.keys.empty()) << "a help line that binds no key";
      EXPECT_FALSE(shown.keys.empty()) << "keys without their text on the help page";
      EXPECT_FALSE(shown.what.empty()) << "keys without a line on what they do";
      // A blank at least between the key text and what it does.
      EXPECT_LT(shown.keys.size(), helpKeysWidth) << "no gap before its help";
      EXPECT_LE(shown.what.size(), helpWhatWidth);
      if (!table.readmeColumn.empty()) {
        EXPECT_FALSE(line.help.named.empty());
        EXPECT_FALSE(line.help.readme.empty());
        EXPECT_FALSE(line.help.manual.empty());
      }
      for (const Key key : line.keys) {
        EXPECT_EQ(std::count(bound.begin(), bound.end(), key), 0) << keyName(key) << " bound twice";
        bound.push_back(key);
      }
    }
  }
}

}  // namespace
}  // namespace quellmar
