/*
 * Gives a test a directory of its own by switching the whole process into a new temporary one and
 * back again. The current directory is shared by the process, so objects that overlap must end in
 * reverse order.
 */
#include "support/game_directory.hpp"

#include <stdlib.h>

#include <stdexcept>

namespace quellmar::testing {

GameDirectory::GameDirectory() : previous(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "quellmar-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X characters, so the pattern must be a writable
  // string.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path = pattern;
  std::filesystem::current_path(path);
}

GameDirectory::~GameDirectory() {
  std::error_code error;
  // Leaves the directory before deleting it. The error_code overloads keep a failed step from
  // throwing out of the destructor.
  std::filesystem::current_path(previous, error);
  std::filesystem::remove_all(path, error);
}

void GameDirectory::writeDemo(const std::string& rstName,
                              const builder::ResultLayoutOptions& layout) {
  builder::writeGameDirectory(path, *demo.result, *demo.reference, layout, rstName);
}

void GameDirectory::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  builder::writeFile(path / name, bytes);
}

void GameDirectory::remove(const std::string& name) const {
  std::filesystem::remove(path / name);
}

}  // namespace quellmar::testing
