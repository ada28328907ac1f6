// The real executables started in a game directory without a terminal: what they
// write to standard output and standard error, and the exit code the shell sees.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/game_directory.hpp"

namespace quellmar::testing {

struct ProgramRun {
  std::string out, err;
  int exitCode = -1;
};

inline std::string fileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// `arguments` as a shell would split them; run in `dir`, which is the current one.
inline ProgramRun runIn(const GameDirectory& dir, const std::string& binary,
                        const std::string& arguments) {
  const auto out = dir.path / "stdout.txt";
  const auto err = dir.path / "stderr.txt";
  const std::string command = "'" + binary + "' " + arguments + " </dev/null >'" + out.string() +
                              "' 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  ProgramRun run{fileText(out), fileText(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

inline ProgramRun runExport(const GameDirectory& dir, const std::string& arguments) {
  return runIn(dir, QUELLMAR_EXPORT_BINARY, arguments);
}

}  // namespace quellmar::testing
