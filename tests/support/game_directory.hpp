// A fresh directory for one test, made the current directory while the test runs
// (the reference files are looked for there), removed afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "turn_builder/demo_game.hpp"
#include "turn_builder/reference_files.hpp"

namespace quellmar::testing {

struct GameDirectory {
  GameDirectory();
  ~GameDirectory();
  GameDirectory(const GameDirectory&) = delete;
  GameDirectory& operator=(const GameDirectory&) = delete;

  // Writes the demo's reference files and `rstName` built from the demo turn.
  void writeDemo(const std::string& rstName = "turn1.rst",
                 const builder::ResultLayoutOptions& layout = {});
  void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  void remove(const std::string& name) const;

  std::filesystem::path path;
  std::filesystem::path previous;
  builder::DemoGame demo = builder::makeDemoGame();
};

}  // namespace quellmar::testing
