// The report texts of the load failures.
#include "data/load_error.hpp"

namespace quellmar {

int exitCodeOf(const LoadError& error) {
  switch (error.failure) {
    case LoadFailure::notSpecified:
    case LoadFailure::cannotOpen:
    case LoadFailure::notFound:
      return 1;
    default:
      return 100;
  }
}

std::string printableName(const std::string& name) {
  std::string printable;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte != 127) printable += c;
  }
  return printable;
}

std::string loadErrorText(const LoadError& error) {
  const std::string file = printableName(error.file);
  switch (error.failure) {
    case LoadFailure::notSpecified:
      return "file not specified";
    case LoadFailure::cannotOpen:
      return "cannot open " + file + " for input";
    case LoadFailure::notFound:
      return "file not found: " + file;
    case LoadFailure::endsEarly:
      return file + ": file ends inside " + error.what;
    case LoadFailure::outsideFile:
    case LoadFailure::aboveCapacity:
      return file + ": " + error.what;
    case LoadFailure::readFailed:
      break;
  }
  return file + ": cannot be read (" + error.what + ")";
}

}  // namespace quellmar
