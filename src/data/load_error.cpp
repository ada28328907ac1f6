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

namespace {

// The length of the well-formed UTF-8 sequence at `at` (2 to 4 bytes) and its code
// point, or 0 when the bytes there are no such sequence.
std::size_t utf8Sequence(const std::string& text, std::size_t at, char32_t& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  if (length == 0 || text.size() - at < length) return 0;
  codePoint = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  return length;
}

}  // namespace

// The C1 controls count too, encoded in UTF-8 or as lone bytes: a terminal may take
// either for the start of a command. Other bytes stay, so a name keeps its letters.
std::string printableName(const std::string& name) {
  std::string printable;
  for (std::size_t at = 0; at < name.size();) {
    const auto byte = static_cast<unsigned char>(name[at]);
    char32_t codePoint = 0;
    const std::size_t length = byte < 0x80 ? 1 : utf8Sequence(name, at, codePoint);
    if (length == 0) {  // a byte of some other character set
      if (byte >= 0xA0) printable += name[at];
      ++at;
      continue;
    }
    if (length == 1 ? byte >= 0x20 && byte != 0x7F : codePoint > 0x9F)
      printable.append(name, at, length);
    at += length;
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
    case LoadFailure::beyondLimit:
      return file + ": " + error.what;
    case LoadFailure::readFailed:
      break;
  }
  return file + ": cannot be read (" + error.what + ")";
}

}  // namespace quellmar
