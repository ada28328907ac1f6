// Little-endian fields read from, and written to, a byte buffer by explicit offset.
// Callers check the buffer's size before reading; these helpers only assemble bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quellmar {

using Bytes = std::span<const std::uint8_t>;
using MutableBytes = std::span<std::uint8_t>;

// Bytes 34 12 give 0x1234. The span does not check its index, so offset + 2 must not exceed the
// size.
inline std::uint16_t readU16le(Bytes bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

inline std::int16_t readS16le(Bytes bytes, std::size_t offset) {
  // The bit pattern is kept as two's complement: FF FF reads as 65535 and becomes -1.
  return static_cast<std::int16_t>(readU16le(bytes, offset));
}

inline std::uint32_t readU32le(Bytes bytes, std::size_t offset) {
  // Each byte is widened to unsigned before the shift; as a plain int, a byte of 0x80 or more
  // shifted by 24 would run into the sign bit.
  return static_cast<std::uint32_t>(bytes[offset]) |
         (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
         (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

inline std::int32_t readS32le(Bytes bytes, std::size_t offset) {
  return static_cast<std::int32_t>(readU32le(bytes, offset));
}

template <std::size_t N>
std::array<char, N> readChars(Bytes bytes, std::size_t offset) {
  std::array<char, N> chars{};
  // All N bytes are kept, zeros and padding included, and no terminator is added, so the result
  // need not be a C string.
  for (std::size_t i = 0; i < N; ++i) chars[i] = static_cast<char>(bytes[offset + i]);
  return chars;
}

inline void writeU16le(MutableBytes bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void writeU32le(MutableBytes bytes, std::size_t offset, std::uint32_t value) {
  // The cast keeps the low eight bits of each shift: 0x12345678 is stored as 78 56 34 12.
  for (std::size_t i = 0; i < 4; ++i)
    bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void writeS32le(MutableBytes bytes, std::size_t offset, std::int32_t value) {
  // The conversion wraps modulo 2^32, so -2 is stored as FE FF FF FF and readS32le gives -2 again.
  writeU32le(bytes, offset, static_cast<std::uint32_t>(value));
}

// A run of N words, element [i] at offset + 2 i.
template <std::size_t N>
std::array<std::uint16_t, N> readWords(Bytes bytes, std::size_t offset) {
  std::array<std::uint16_t, N> words{};
  for (std::size_t i = 0; i < N; ++i) words[i] = readU16le(bytes, offset + 2 * i);
  return words;
}

template <std::size_t N>
void writeWords(MutableBytes bytes, std::size_t offset, const std::array<std::uint16_t, N>& words) {
  // Touches exactly 2 N bytes and leaves the rest of the buffer as it was.
  for (std::size_t i = 0; i < N; ++i) writeU16le(bytes, offset + 2 * i, words[i]);
}

template <std::size_t N>
void writeChars(MutableBytes bytes, std::size_t offset, const std::array<char, N>& chars) {
  // The inverse of readChars: every element is written, including any after a zero.
  for (std::size_t i = 0; i < N; ++i) bytes[offset + i] = static_cast<std::uint8_t>(chars[i]);
}

}  // namespace quellmar
