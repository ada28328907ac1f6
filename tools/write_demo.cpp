// quellmar-write-demo <directory>: writes the demo game there, the reference files
// under their upper-case names, the turn file as turn1.rst and the turns after it
// as turn2.rst to turn5.rst, a history of five turns.
#include <exception>
#include <iostream>
#include <memory>
#include <string>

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
    std::unique_ptr<quellmar::ResultData> turn = quellmar::builder::makeNextDemoTurn(*game.result);
    for (int number = 2; number <= 5; ++number) {
      if (number > 2) turn = quellmar::builder::makeFollowingDemoTurn(*turn);
      quellmar::builder::writeFile(
          std::filesystem::path(argv[1]) / ("turn" + std::to_string(number) + ".rst"),
          quellmar::builder::buildResultFile(*turn));
    }
  } catch (const std::exception& error) {
    std::cerr << "quellmar-write-demo: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
