// Each program as a new user first runs it, in a directory holding no game at all:
// "--help" and "-h" write exactly what "-?" writes, "--version" the name and
// version, all with exit code 0 and nothing on standard error. A turn file that is
// really named "--help" is still opened, as "./--help".
#include <gtest/gtest.h>

#include <string>

#include "export/program_run.hpp"

namespace quellmar::testing {
namespace {

const char* const programs[] = {QUELLMAR_BINARY, QUELLMAR_EXPORT_BINARY, QUELLMAR_DIFF_BINARY};
// What each names itself on "--version", in the order above.
const char* const versionNames[] = {"Quellmar", "quellmar-export", "quellmar-diff"};

TEST(ProgramFlags, HelpAndVersionInAnEmptyDirectory) {
  for (std::size_t k = 0; k < std::size(programs); ++k) {
    const char* program = programs[k];
    GameDirectory empty;
    const ProgramRun usage = runIn(empty, program, "'-?'");
    ASSERT_EQ(usage.exitCode, 0) << program;
    ASSERT_NE(usage.out.find("Usage: quellmar"), std::string::npos) << program << usage.out;
    for (const char* flag : {"--help", "-h"}) {
      const ProgramRun run = runIn(empty, program, flag);
      EXPECT_EQ(run.exitCode, 0) << program << " " << flag;
      EXPECT_EQ(run.out, usage.out) << program << " " << flag;
      EXPECT_EQ(run.err, "") << program << " " << flag;
    }
    const ProgramRun version = runIn(empty, program, "--version");
    EXPECT_EQ(version.exitCode, 0) << program;
    EXPECT_EQ(version.out, std::string(versionNames[k]) + " 1.02\n") << program;
    EXPECT_EQ(version.out, std::string(versionNames[k]) + " " QUELLMAR_PROJECT_VERSION "\n")
        << program;
    EXPECT_EQ(version.err, "") << program;
  }
}

TEST(ProgramFlags, ATurnFileNamedLikeAFlagIsOpenedWithItsPath) {
  GameDirectory dir;
  dir.writeDemo("--help");
  const ProgramRun exported = runIn(dir, QUELLMAR_EXPORT_BINARY, "./--help --csv ships");
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.out.rfind("id,", 0), 0u) << exported.out.substr(0, 80);
  // The viewer loads it too; only the missing terminal stops it from browsing.
  const ProgramRun viewed = runIn(dir, QUELLMAR_BINARY, "./--help");
  EXPECT_EQ(viewed.exitCode, 1);
  EXPECT_EQ(viewed.err, "Error: browsing needs a terminal on standard input and output\n");
}

}  // namespace
}  // namespace quellmar::testing
