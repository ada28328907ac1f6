#include "rules/message_text.hpp"

#include <algorithm>

namespace quellmar {

std::span<const std::uint8_t> storedMessageText(const MessageEntry& entry) {
  const std::size_t kept = std::min<std::size_t>(entry.textLength, entry.text.size());
  return std::span<const std::uint8_t>(entry.text.data(), kept);
}

std::vector<std::string> decodeMessageLines(std::span<const std::uint8_t> stored) {
  std::vector<std::string> lines(1);
  for (std::uint8_t byte : stored) {
    if (byte == storedLineEnd) {
      lines.emplace_back();
    } else {
      lines.back().push_back(static_cast<char>(decodeMessageByte(byte)));
    }
  }
  return lines;
}

}  // namespace quellmar
