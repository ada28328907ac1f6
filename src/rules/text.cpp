/*
 * Turns name fields and numbers into display text. The trimming works on a view, which trimName
 * copies, and the number functions returning BoundedText go through numberText.
 */
#include "rules/text.hpp"

#include <array>
#include <charconv>
#include <string>

namespace quellmar {

BoundedText trimName(const BoundedText& text) {
  return BoundedText(trimmedName(text.view()));
}

std::string_view trimmedName(std::string_view chars) {
  const std::size_t lastNonBlank = chars.find_last_not_of(' ');
  if (lastNonBlank != std::string_view::npos) chars = chars.substr(0, lastNonBlank + 1);
  // The cut comes after the blanks are dropped, so blanks in front of a NUL stay: "AB", two
  // blanks, a NUL and a blank give "AB" and two blanks.
  const std::size_t nul = chars.find('\0');
  if (nul != std::string_view::npos) chars = chars.substr(0, nul);
  return chars;
}

BoundedText raceName(const ReferenceData& ref, std::uint32_t race) {
  if (race < 1 || race > raceCount) return "unowned";
  return fieldText(ref.raceShortNames[race - 1]);
}

BoundedText longText(std::int32_t value) {
  return numberText(value);
}
BoundedText wordText(std::uint16_t value) {
  return numberText(value);
}
BoundedText numberText(std::int64_t value) {
  return BoundedText(std::to_string(value));
}

BoundedText markerText(std::uint32_t key, std::size_t width) {
  BoundedText marker = BoundedText("?") + std::to_string(key);
  while (marker.size() < width) marker.append(' ');
  return marker;
}

void appendNumber(std::string& text, std::int64_t value) {
  // The longest 64-bit value takes 20 characters with its minus sign, so to_chars always has room
  // and its error code needs no check.
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  text.append(digits.data(), end);
}

}  // namespace quellmar
