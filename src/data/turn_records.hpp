// The records of a turn file that belong to no single section view: the turn
// information with the score rows, the ship positions and the message index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/byte_reader.hpp"

namespace quellmar {

struct ScoreEntry {
  std::uint16_t planets = 0;
  std::uint16_t warships = 0;
  std::uint16_t freighters = 0;
  std::uint16_t bases = 0;
};

struct TurnInfo {
  std::array<char, 18> timestamp{};     // 1-10 the date, 11-18 the time
  std::array<ScoreEntry, 11> scores{};  // [r - 1] for race r
  std::uint16_t player = 0;
  std::uint16_t turn = 0;
};

namespace turn_info_layout {
inline constexpr std::size_t size = 144;
inline constexpr std::size_t timestamp = 0;
inline constexpr std::size_t scores = 18;  // + 8 per race
inline constexpr std::size_t scoreSize = 8;
inline constexpr std::size_t player = 106;
inline constexpr std::size_t turn = 140;
namespace score {
inline constexpr std::size_t planets = 0;
inline constexpr std::size_t warships = 2;
inline constexpr std::size_t freighters = 4;
inline constexpr std::size_t bases = 6;
}  // namespace score
}  // namespace turn_info_layout

struct ShipPosition {
  std::uint16_t mass = 0;
};

namespace ship_position_layout {
inline constexpr std::size_t size = 8;
inline constexpr std::size_t mass = 6;
inline constexpr std::size_t count = 500;
}  // namespace ship_position_layout

inline constexpr std::size_t messageTextCapacity = 860;

// The index entry as stored, and the text it locates: `textLength` bytes, stored
// form (not yet decoded). A `length` above the capacity keeps the first 860 bytes.
struct MessageEntry {
  std::int32_t position = 0;
  std::uint16_t length = 0;
  std::uint16_t textLength = 0;
  std::array<std::uint8_t, messageTextCapacity> text{};
};

namespace message_entry_layout {
inline constexpr std::size_t size = 6;
inline constexpr std::size_t position = 0;
inline constexpr std::size_t length = 4;
}  // namespace message_entry_layout

TurnInfo decodeTurnInfo(Bytes bytes);
void encodeTurnInfo(const TurnInfo& info, MutableBytes bytes);
ShipPosition decodeShipPosition(Bytes bytes);
void encodeShipPosition(const ShipPosition& position, MutableBytes bytes);
// The 6-byte index entry: `position` and `length`; the text is read elsewhere.
MessageEntry decodeMessageIndex(Bytes bytes);
void encodeMessageIndex(const MessageEntry& entry, MutableBytes bytes);

}  // namespace quellmar
