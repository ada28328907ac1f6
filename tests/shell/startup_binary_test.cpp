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

// `limits`: shell commands run first, such as a ulimit for the program.
ProgramRun runProgram(const testing::GameDirectory& dir, const std::string& arguments,
                      const std::string& limits = "") {
  const std::string command = limits + "'" + QUELLMAR_BINARY + "' " + arguments + " </dev/null >'" +
                              (dir.path / "out.txt").string() + "' 2>'" +
                              (dir.path / "err.txt").string() + "'";
  const int status = std::system(command.c_str());
  return ProgramRun{slurp(dir.path / "out.txt"), slurp(dir.path / "err.txt"),
                    WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(StartupBinary, BannerAndUsageOnOutputErrorsOnErrorOutput) {
  testing::GameDirectory dir;
  ProgramRun run = runProgram(dir, "-?");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out.rfind("\nQuellmar 1.02\n\nUsage: quellmar [--since <old-rst>] <rst-file>", 0),
            0u)
      << run.out;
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

// A turn file far larger than the memory the program may take, its combat section far
// beyond the limit: a read error on one line, never a crash.
TEST(StartupBinary, FileLargerThanTheMemoryLeftIsAReadError) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
#endif
  testing::GameDirectory dir;
  builder::ResultLayoutOptions farAway;
  farAway.tableEntries[static_cast<std::size_t>(builder::Section::combat)] = 2000000000;
  dir.writeDemo("huge.rst", farAway);
  std::filesystem::resize_file(dir.path / "huge.rst", std::uintmax_t{8} << 30);  // sparse
  const ProgramRun run = runProgram(dir, "huge.rst ignore", "ulimit -v 1000000; ");
  EXPECT_EQ(run.exitCode, 100);
  EXPECT_EQ(run.out, "\nQuellmar 1.02\n\n");
  EXPECT_EQ(run.err, "Error: huge.rst: needs more than the limit of 64 MiB\n");
}

}  // namespace
}  // namespace quellmar
