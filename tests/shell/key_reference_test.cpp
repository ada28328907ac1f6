// The README's key tables and the manual page's KEYS section are exactly what the
// key tables give, and the README, the player's guide, stays short.
#include "shell/key_reference.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace quellmar {
namespace {

std::string sourceFile(const char* path) {
  std::ifstream in(std::string(QUELLMAR_SOURCE_DIR) + "/" + path);
  std::stringstream whole;
  whole << in.rdbuf();
  return whole.str();
}

constexpr const char* regenerate =
    "edit the key tables, then run build/quellmar-key-reference README.md man/quellmar.1 to "
    "write the keys anew";

TEST(KeyReference, TheReadmeAndTheManualPageHoldTheKeysTheTablesGive) {
  struct Case {
    const char* path;
    std::string (*withKeys)(std::string_view);
  };
  for (const Case& c :
       {Case{"README.md", withReadmeKeys}, Case{"man/quellmar.1", withManualKeys}}) {
    const std::string file = sourceFile(c.path);
    ASSERT_FALSE(file.empty()) << c.path;
    const std::string written = c.withKeys(file);
    ASSERT_FALSE(written.empty()) << c.path << " has no place for the keys";
    EXPECT_EQ(file, written) << c.path << ": " << regenerate;
  }
}

// The player's guide is kept short: a longer one goes unread.
TEST(KeyReference, TheReadmeHasAtMost250Lines) {
  const std::string readme = sourceFile("README.md");
  ASSERT_FALSE(readme.empty());
  EXPECT_LE(std::count(readme.begin(), readme.end(), '\n'), 250)
      << "README.md is the player's guide: trim its wording to 250 lines or fewer";
}

TEST(KeyReference, ManualKeyNamesAreBoldBetweenRomanSeparators) {
  const std::string section = manualKeys();
  for (const char* line :
       {".BR Up \", \" Down \" (\" k \", \" j )\n", ".B /\n",
        ".BR PgUp \" or \" + \", \" PgDn \" or \" \\-\n", ".BR ? \", \" F1\n", ".B Ctrl-C\n"}) {
    EXPECT_NE(section.find(line), std::string::npos) << line;
  }
}

TEST(KeyReference, AFileWithoutItsPlaceIsNotWritten) {
  EXPECT_EQ(withReadmeKeys("# Keys\n<!-- keys: generated, do not edit -->\n"), "");
  EXPECT_EQ(withManualKeys(".SH KEYS\nno section after it\n"), "");
  EXPECT_EQ(
      withReadmeKeys("a\n<!-- keys: generated, do not edit -->\nold\n<!-- end of keys -->\nb\n"),
      "a\n<!-- keys: generated, do not edit -->\n" + readmeKeys() + "<!-- end of keys -->\nb\n");
}

}  // namespace
}  // namespace quellmar
