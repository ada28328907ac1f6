// The real program, started without a terminal: what reaches standard output and
// standard error before browsing, and the exit codes the shell sees.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "support/game_directory.hpp"

namespace quellmar {
namespace {

struct ProgramRun {
  std::string out, err;
  int exitCode = -1;
};

std::string slurp(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

ProgramRun runProgram(const testing::GameDirectory& dir, const std::string& arguments) {
  const std::string command = std::string("'") + QUELLMAR_BINARY + "' " + arguments +
                              " </dev/null >'" + (dir.path / "out.txt").string() + "' 2>'" +
                              (dir.path / "err.txt").string() + "'";
  const int status = std::system(command.c_str());
  return ProgramRun{slurp(dir.path / "out.txt"), slurp(dir.path / "err.txt"),
                    WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(StartupBinary, BannerAndUsageOnOutputErrorsOnErrorOutput) {
  testing::GameDirectory dir;
  ProgramRun run = runProgram(dir, "-?");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out.rfind("\nQuellmar 1.02\n\nUsage: quellmar <rst-file>", 0), 0u) << run.out;
  EXPECT_EQ(run.err, "");

  run = runProgram(dir, "");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "\nQuellmar 1.02\n\n");
  EXPECT_EQ(run.err, "Error: missing parameter\n");

  dir.writeDemo();
  auto turn = builder::buildResultFile(*dir.demo.result);
  turn.resize(20);
  dir.write("turn3.rst", turn);
  run = runProgram(dir, "turn3.rst ignore");
  EXPECT_EQ(run.exitCode, 100);
  EXPECT_EQ(run.out, "\nQuellmar 1.02\n\n");
  EXPECT_EQ(run.err, "Error: turn3.rst: file ends inside the section table\n");
}

}  // namespace
}  // namespace quellmar
