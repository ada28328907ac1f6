// quellmar-key-reference: writes the key tables of README.md and the KEYS section
// of quellmar(1) from the key tables of the frame and the pages, in place of what
// the two files hold. The files stay plain files in the source tree; a test fails
// as soon as they differ from what the tables give, and this program mends them.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "shell/key_reference.hpp"

namespace {

bool rewrite(const char* path, std::string (*withKeys)(std::string_view)) {
  std::ifstream in(path);
  std::stringstream whole;
  whole << in.rdbuf();
  if (!in) {
    std::cerr << "Error: cannot read " << path << '\n';
    return false;
  }
  const std::string written = withKeys(whole.str());
  if (written.empty()) {
    std::cerr << "Error: " << path << " has no place for the keys\n";
    return false;
  }
  std::ofstream(path, std::ios::trunc) << written;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: quellmar-key-reference README.md man/quellmar.1\n";
    return 1;
  }
  const bool readme = rewrite(argv[1], quellmar::withReadmeKeys);
  const bool manual = rewrite(argv[2], quellmar::withManualKeys);
  return readme && manual ? 0 : 1;
}
