/*
 * Turns a LoadError into one flushed line worded by loadErrorText, then returns its code from
 * exitCodeOf.
 */
#include "data/error_report.hpp"

#include <ostream>

namespace quellmar {

void fatalError(std::ostream& err, std::string_view message) {
  err << "Error: " << message << '\n' << std::flush;
}

int reportLoadError(std::ostream& err, const LoadError& error) {
  fatalError(err, loadErrorText(error));
  return exitCodeOf(error);
}

}  // namespace quellmar
