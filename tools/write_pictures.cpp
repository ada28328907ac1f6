// quellmar-write-pictures <directory>: draws the pictures of the docs (the demo
// game's frame and star chart) from the page model and writes them there as SVG.
// The build's `pictures` target runs it on docs/; a test fails while the committed
// pictures differ from what it draws.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "pictures/demo_pictures.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quellmar-write-pictures <directory>\n";
    return 2;
  }
  try {
    for (const quellmar::pictures::Picture& picture : quellmar::pictures::demoPictures()) {
      const std::filesystem::path path = std::filesystem::path(argv[1]) / picture.fileName;
      std::ofstream out(path, std::ios::binary);
      out << picture.svg;
      if (!out.flush()) {
        std::cerr << "quellmar-write-pictures: cannot write " << path.string() << '\n';
        return 1;
      }
    }
  } catch (const std::exception& error) {
    std::cerr << "quellmar-write-pictures: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
