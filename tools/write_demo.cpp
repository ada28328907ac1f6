// quellmar-write-demo <directory>: writes the demo game there, the reference files
// under their upper-case names, the turn file as turn1.rst and the turn after it
// as turn2.rst.
#include <exception>
#include <iostream>

#include "turn_builder/demo_game.hpp"
#include "turn_builder/reference_files.hpp"
#include "turn_builder/turn_pair.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quellmar-write-demo <directory>\n";
    return 2;
  }
  try {
    const quellmar::builder::DemoGame game = quellmar::builder::makeDemoGame();
    quellmar::builder::writeGameDirectory(argv[1], *game.result, *game.reference, game.layout);
    const auto next = quellmar::builder::makeNextDemoTurn(*game.result);
    quellmar::builder::writeFile(std::filesystem::path(argv[1]) / "turn2.rst",
                                 quellmar::builder::buildResultFile(*next));
  } catch (const std::exception& error) {
    std::cerr << "quellmar-write-demo: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
