// Decoding of the turn information with its score rows, and of one ship position.
#include "data/turn_records.hpp"

namespace quellmar {
namespace {

std::size_t scoreOffset(std::size_t race) {
  return turn_info_layout::scores + race * turn_info_layout::scoreSize;
}

}  // namespace

TurnInfo decodeTurnInfo(Bytes bytes) {
  namespace at = turn_info_layout;
  TurnInfo info;
  info.timestamp = readChars<18>(bytes, at::timestamp);
  for (std::size_t r = 0; r < info.scores.size(); ++r) {
    const std::size_t row = scoreOffset(r);
    ScoreEntry& score = info.scores[r];
    score.planets = readU16le(bytes, row + at::score::planets);
    score.warships = readU16le(bytes, row + at::score::warships);
    score.freighters = readU16le(bytes, row + at::score::freighters);
    score.bases = readU16le(bytes, row + at::score::bases);
  }
  info.player = readU16le(bytes, at::player);
  info.turn = readU16le(bytes, at::turn);
  return info;
}

void encodeTurnInfo(const TurnInfo& info, MutableBytes bytes) {
  namespace at = turn_info_layout;
  writeChars(bytes, at::timestamp, info.timestamp);
  for (std::size_t r = 0; r < info.scores.size(); ++r) {
    const std::size_t row = scoreOffset(r);
    const ScoreEntry& score = info.scores[r];
    writeU16le(bytes, row + at::score::planets, score.planets);
    writeU16le(bytes, row + at::score::warships, score.warships);
    writeU16le(bytes, row + at::score::freighters, score.freighters);
    writeU16le(bytes, row + at::score::bases, score.bases);
  }
  writeU16le(bytes, at::player, info.player);
  writeU16le(bytes, at::turn, info.turn);
}

ShipPosition decodeShipPosition(Bytes bytes) {
  return ShipPosition{readU16le(bytes, ship_position_layout::mass)};
}

void encodeShipPosition(const ShipPosition& position, MutableBytes bytes) {
  writeU16le(bytes, ship_position_layout::mass, position.mass);
}

MessageEntry decodeMessageIndex(Bytes bytes) {
  MessageEntry entry;
  entry.position = readS32le(bytes, message_entry_layout::position);
  entry.length = readU16le(bytes, message_entry_layout::length);
  return entry;
}

void encodeMessageIndex(const MessageEntry& entry, MutableBytes bytes) {
  writeS32le(bytes, message_entry_layout::position, entry.position);
  writeU16le(bytes, message_entry_layout::length, entry.length);
}

}  // namespace quellmar
