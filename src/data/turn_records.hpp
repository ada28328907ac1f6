// The records of a turn file that belong to no single section view: the turn
// information with the score rows, the ship positions and the message index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/byte_reader.hpp"
#include "data/record_fields.hpp"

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
inline constexpr std::size_t scoreSize = 8;
}  // namespace turn_info_layout

// Listed in the order the score table's columns run; the offsets give the stored one.
template <>
struct RecordFields<ScoreEntry> {
  static constexpr std::string_view name = "score row";
  using E = ScoreEntry;
  static constexpr auto list = std::tuple{
      field("planets", &E::planets, 0, "", "planets of the race"),
      field("bases", &E::bases, 6, "", "starbases of the race"),
      field("warships", &E::warships, 2, "", "warships of the race"),
      field("freighters", &E::freighters, 4, "", "freighters of the race"),
  };
};

template <>
struct RecordFields<TurnInfo> {
  static constexpr std::string_view name = "turn information";
  using T = TurnInfo;
  static constexpr auto list = std::tuple{
      field("player", &T::player, 106, "", "player (race) number 1 to 11 the turn is for"),
      field("turn", &T::turn, 140, "", "turn number"),
      field("timestamp", &T::timestamp, 0, "",
            "date and time of the turn, as the viewer shows them (one blank between)",
            FieldForm::dateAndTime),
      nestedRecords("scores", &T::scores, 18, turn_info_layout::scoreSize,
                    "one score row per race 1 to 11"),
  };
};

struct ShipPosition {
  std::uint16_t mass = 0;
};

namespace ship_position_layout {
inline constexpr std::size_t size = 8;
inline constexpr std::size_t count = 500;
}  // namespace ship_position_layout

template <>
struct RecordFields<ShipPosition> {
  static constexpr std::string_view name = "ship position";
  static constexpr auto list = std::tuple{
      field("mass", &ShipPosition::mass, 6, "kt", "mass of the ship"),
  };
};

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
}  // namespace message_entry_layout

// The index entry only: the text is read from where it points.
template <>
struct RecordFields<MessageEntry> {
  static constexpr std::string_view name = "message";
  using M = MessageEntry;
  static constexpr auto list = std::tuple{
      field("position", &M::position, 0, "", "position of the text in the turn file, from 1"),
      field("length", &M::length, 4, "bytes",
            "length of the stored text (at most 860 of them are kept)"),
  };
};

TurnInfo decodeTurnInfo(Bytes bytes);
void encodeTurnInfo(const TurnInfo& info, MutableBytes bytes);
void encodeShipPosition(const ShipPosition& position, MutableBytes bytes);
// The 6-byte index entry: `position` and `length`; the text is read elsewhere.
void encodeMessageIndex(const MessageEntry& entry, MutableBytes bytes);

}  // namespace quellmar
