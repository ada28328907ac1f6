// quellmar-write-demo <directory>: writes the demo game there, the reference files
// under their upper-case names and the turn file as turn1.rst.
#include <exception>
#include <iostream>

#include "turn_builder/demo_game.hpp"
#include "turn_builder/reference_files.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quellmar-write-demo <directory>\n";
    return 2;
  }
  try {
    const quellmar::builder::DemoGame game = quellmar::builder::makeDemoGame();
    quellmar::builder::writeGameDirectory(argv[1], *game.result, *game.reference, game.layout);
  } catch (const std::exception& error) {
    std::cerr << "quellmar-write-demo: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
