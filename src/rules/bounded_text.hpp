// BoundedText: the program's text, at most 255 characters; a longer join is cut.
// Characters are code page 437 bytes held in chars.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quellmar {

class BoundedText {
 public:
  static constexpr std::size_t capacity = 255;

  BoundedText() = default;
  BoundedText(std::string_view text) { append(text); }  // NOLINT: implicit on purpose
  BoundedText(const char* text) : BoundedText(std::string_view(text)) {}

  BoundedText& append(std::string_view text) {
    const std::size_t count = std::min(text.size(), capacity - length_);
    std::copy_n(text.data(), count, chars_.data() + length_);
    length_ = static_cast<std::uint8_t>(length_ + count);
    return *this;
  }
  BoundedText& append(char c) {
    if (length_ < capacity) chars_[length_++] = c;
    return *this;
  }
  BoundedText& operator+=(std::string_view text) { return append(text); }

  std::string_view view() const { return {chars_.data(), length_}; }
  operator std::string_view() const { return view(); }  // NOLINT: implicit on purpose
  std::string str() const { return std::string(view()); }
  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  char operator[](std::size_t index) const { return chars_[index]; }

  friend BoundedText operator+(BoundedText left, std::string_view right) {
    return left.append(right);
  }
  friend bool operator==(const BoundedText& a, const BoundedText& b) {
    return a.view() == b.view();
  }
  friend bool operator==(const BoundedText& a, std::string_view b) { return a.view() == b; }

 private:
  std::array<char, capacity> chars_{};
  std::uint8_t length_ = 0;
};

// A fixed-width character field of a game file, all its characters as they stand.
template <std::size_t N>
BoundedText fieldText(const std::array<char, N>& field) {
  return BoundedText(std::string_view(field.data(), N));
}

}  // namespace quellmar
