/*
 * Decodes a message into lines and works out which page of the view window to show.
 * storedMessageText cuts the entry to its usable bytes first, and the other functions take that
 * span. Borders and pages are counted on the stored bytes, so no lines need decoding for them.
 */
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

std::size_t messageBorderLine(std::span<const std::uint8_t> stored) {
  const auto lineEnds =
      static_cast<std::size_t>(std::count(stored.begin(), stored.end(), storedLineEnd));
  const bool openLastLine = !stored.empty() && stored.back() != storedLineEnd;
  return lineEnds + 1 + (openLastLine ? 1 : 0);
}

std::uint16_t lastPageOfMessage(std::span<const std::uint8_t> stored) {
  const std::size_t border = messageBorderLine(stored);
  if (border <= lastShortMessagePage + messageWindowRows - 1) return lastShortMessagePage;
  return static_cast<std::uint16_t>(border - (messageWindowRows - 1));
}

std::uint16_t messagePageShowing(std::size_t line, std::uint16_t page) {
  if (line < page) return static_cast<std::uint16_t>(line);
  if (line > page + (messageWindowRows - 1)) {
    return static_cast<std::uint16_t>(line - (messageWindowRows - 1));
  }
  return page;
}

}  // namespace quellmar
