#include "shell/startup.hpp"

#include <ostream>

namespace quellmar {

StartupOutcome runStartup(const std::vector<std::string>&, std::ostream& out, std::ostream&) {
  out << "\nQuellmar 1.02\n\n";
  return {};
}

}  // namespace quellmar
