// quellmar-write-demo <directory>: writes the demo game there, the reference files
// under their upper-case names, the turn file as turn1.rst and the turns after it
// as turn2.rst to turn5.rst, a history of five turns. An argument that begins with
// "-" is an option (--help), never a directory: one so named is given as ./-name.
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "turn_builder/demo_game.hpp"
#include "turn_builder/reference_files.hpp"
#include "turn_builder/turn_pair.hpp"

int main(int argc, char** argv) {
  constexpr const char* usage = "usage: quellmar-write-demo <directory>\n";
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << usage;
    return 0;
  }
  if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
    std::cerr << usage;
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
