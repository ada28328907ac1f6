// quellmar-field-reference: writes the FIELDS section of quellmar-export(1) from the
// field lists. With a manual page as its argument it puts the section into that
// page in place of the one there (or before FILES); without, it prints it.
//
// The page stays a plain file in the source tree, so that it is installed and
// packaged as it stands and reads from a fresh clone; a test fails as soon as the
// section differs from what the lists give, and this program mends it.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "export/field_reference.hpp"

namespace {

std::string section() {
  std::ostringstream text;
  quellmar::writeFieldReferenceMan(text);
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) {
    std::cout << section();
    return 0;
  }
  if (argc != 2) {
    std::cerr << "Usage: quellmar-field-reference [manual-page]\n";
    return 1;
  }
  std::ifstream in(argv[1]);
  std::stringstream whole;
  whole << in.rdbuf();
  if (!in) {
    std::cerr << "Error: cannot read " << argv[1] << '\n';
    return 1;
  }
  std::string page = whole.str();
  std::size_t start = page.find(".SH FIELDS\n");
  std::size_t end = start;
  if (start == std::string::npos) {
    start = end = page.find(".SH FILES\n");
  } else {
    end = page.find("\n.SH ", start);
    end = end == std::string::npos ? page.size() : end + 1;
  }
  if (start == std::string::npos) {
    std::cerr << "Error: " << argv[1] << " has neither a FIELDS nor a FILES section\n";
    return 1;
  }
  page.replace(start, end - start, section());
  std::ofstream(argv[1], std::ios::trunc) << page;
  return 0;
}
