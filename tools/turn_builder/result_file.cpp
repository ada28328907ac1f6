// Lays out a turn file: the section table, the eight sections wherever asked, and
// the message texts; then applies the requested damage.
#include "turn_builder/result_file.hpp"

#include <algorithm>
#include <span>

namespace quellmar::builder {
namespace {

// Eight section positions of 4 bytes each. This room is reserved before anything is placed, so the
// first piece that is appended lands at position 33.
constexpr std::size_t tableSize = 32;

// `count` is written as the count word; the first `real` records follow it.
template <typename Record, typename Encode>
std::vector<std::uint8_t> countedSection(std::uint16_t count, std::uint16_t real,
                                         std::span<const Record> records, std::size_t recordSize,
                                         Encode encode) {
  // A `real` beyond the array's size is cut to it, so the loop never reads past `records`.
  const std::size_t written = std::min<std::size_t>(real, records.size());
  std::vector<std::uint8_t> bytes(2 + written * recordSize);
  writeU16le(bytes, 0, count);
  for (std::size_t n = 0; n < written; ++n)
    encode(records[n], MutableBytes(bytes).subspan(2 + n * recordSize, recordSize));
  return bytes;
}

// The per-message option lists may be shorter than the number of messages; an index past the end
// counts as unset. A list with one element therefore affects only the first message.
template <typename T>
std::optional<T> perMessage(const std::vector<std::optional<T>>& values, std::size_t index) {
  return index < values.size() ? values[index] : std::nullopt;
}

// An override replaces the text entirely, at its own length. Otherwise the first `textLength`
// bytes of the entry are used, not `length`, which can be larger than what the entry keeps.
std::vector<std::uint8_t> messageText(const ResultData& result, const ResultLayoutOptions& options,
                                      std::size_t index) {
  if (auto text = perMessage(options.messageTexts, index)) return *text;
  const MessageEntry& entry = result.messageEntries[index];
  return {entry.text.begin(), entry.text.begin() + entry.textLength};
}

// Converts the 1-based position to an offset (33 becomes 32) and grows the file with zero bytes if
// needed. It never shrinks the file, and bytes already at that place are overwritten, so where
// pieces overlap the later call wins.
void writeAt(std::vector<std::uint8_t>& file, std::int32_t position,
             const std::vector<std::uint8_t>& bytes) {
  if (position < 1 || bytes.empty()) return;  // nothing to write, or nowhere to write it
  const std::size_t offset = static_cast<std::size_t>(position) - 1;
  if (file.size() < offset + bytes.size()) file.resize(offset + bytes.size());
  std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::int32_t nextPosition(const std::vector<std::uint8_t>& file) {
  return static_cast<std::int32_t>(file.size()) + 1;
}

// Encodes the sections without placing them. The array indexes must follow the order of Section,
// because positions, table entries and count overrides are looked up by the same numbers.
std::array<std::vector<std::uint8_t>, sectionCount> sectionBytes(
    const ResultData& result, const ResultLayoutOptions& options) {
  const auto count = [&](Section section, std::uint16_t real) {
    return options.countOverrides[static_cast<std::size_t>(section)].value_or(real);
  };
  std::array<std::vector<std::uint8_t>, sectionCount> sections;
  sections[0] =
      countedSection<ShipRecord>(count(Section::ships, result.shipCount), result.shipCount,
                                 result.shipRecords, ship_layout::size, encodeShipRecord);
  sections[1] =
      countedSection<TargetRecord>(count(Section::targets, result.targetCount), result.targetCount,
                                   result.targetRecords, target_layout::size, encodeTargetRecord);
  sections[2] =
      countedSection<PlanetRecord>(count(Section::planets, result.planetCount), result.planetCount,
                                   result.planetRecords, planet_layout::size, encodePlanetRecord);
  sections[3] = countedSection<StarbaseRecord>(count(Section::starbases, result.starbaseCount),
                                               result.starbaseCount, result.starbaseRecords,
                                               starbase_layout::size, encodeStarbaseRecord);
  // The index entries get their text positions once the texts are placed.
  sections[4] = countedSection<MessageEntry>(
      count(Section::messages, result.messageCount), result.messageCount, result.messageEntries,
      message_entry_layout::size, [](const MessageEntry&, MutableBytes) {});
  // Ship positions and turn info have a fixed size and no count word, so a count override for
  // either of them has no effect.
  sections[5].resize(ship_position_layout::count * ship_position_layout::size);
  for (std::size_t n = 0; n < ship_position_layout::count; ++n)
    encodeShipPosition(result.shipPositions[n],
                       MutableBytes(sections[5])
                           .subspan(n * ship_position_layout::size, ship_position_layout::size));
  sections[6].resize(turn_info_layout::size);
  encodeTurnInfo(result.turnInfo, sections[6]);
  sections[7] =
      countedSection<CombatRecord>(count(Section::combat, result.combatCount), result.combatCount,
                                   result.combatRecords, combat_layout::size, encodeCombatRecord);
  return sections;
}

}  // namespace

// Works in an order that matters: reserve the table, place texts and sections, then fill in the
// message index and the table, which need the final positions, and cut the file last.
ResultFileImage buildResultImage(const ResultData& result, const ResultLayoutOptions& options) {
  ResultFileImage image;
  std::vector<std::uint8_t>& file = image.bytes;
  file.resize(tableSize);

  const std::size_t messages = std::min<std::size_t>(result.messageCount, messageCapacity);
  std::vector<std::vector<std::uint8_t>> texts;
  for (std::size_t i = 0; i < messages; ++i) texts.push_back(messageText(result, options, i));
  image.messagePositions.assign(messages, 0);
  // Handles one group per call: with `automatic` true the texts without a requested position, with
  // false those that have one. nextPosition() is asked anew for each text, so appended texts
  // follow one another. An empty text gets a position but writes nothing, so the next appended
  // text shares that position.
  const auto placeTexts = [&](bool automatic) {
    for (std::size_t i = 0; i < messages; ++i) {
      auto wanted = perMessage(options.messagePositions, i);
      if (wanted.has_value() == automatic) continue;
      image.messagePositions[i] = wanted.value_or(nextPosition(file));
      writeAt(file, image.messagePositions[i], texts[i]);
    }
  };
  if (options.messageTextsFirst) placeTexts(true);

  auto sections = sectionBytes(result, options);
  for (std::size_t s = 0; s < sectionCount; ++s) {
    // A section with a requested position far out lengthens the file, and the sections appended
    // after it follow its end.
    image.sectionPositions[s] = options.sectionPositions[s].value_or(nextPosition(file));
    writeAt(file, image.sectionPositions[s], sections[s]);
  }
  if (!options.messageTextsFirst) placeTexts(true);
  // Texts with a requested position come last, so a distant one does not push the appended pieces
  // behind it. They overwrite whatever lies at their position.
  placeTexts(false);

  // Now that every text has its place, fill in the message index.
  const std::int32_t index = image.sectionPositions[static_cast<std::size_t>(Section::messages)];
  // With a position below 1 writeAt() wrote no message section, so there is no index to fill in.
  for (std::size_t i = 0; index >= 1 && i < messages; ++i) {
    MessageEntry entry;
    entry.position = image.messagePositions[i];
    // Uses the size of the text really written, which with an override can exceed what a
    // MessageEntry keeps.
    entry.length =
        perMessage(options.messageLengths, i).value_or(static_cast<std::uint16_t>(texts[i].size()));
    // Minus 1 turns the position into an offset and plus 2 skips the count word: for a section at
    // position 33, entry 0 starts at offset 34.
    const std::size_t at = static_cast<std::size_t>(index) - 1 + 2 + i * message_entry_layout::size;
    encodeMessageIndex(entry, MutableBytes(file).subspan(at, message_entry_layout::size));
  }

  // Written after all pieces, so the table prevails over anything placed in the first 32 bytes. An
  // override changes only the table; image.sectionPositions keeps the real position.
  for (std::size_t s = 0; s < sectionCount; ++s)
    writeS32le(file, s * 4, options.tableEntries[s].value_or(image.sectionPositions[s]));
  // The cut only ever shortens the file. The positions in the image are left as they were and may
  // then point past its end.
  if (options.truncateAt && *options.truncateAt < file.size()) file.resize(*options.truncateAt);
  return image;
}

std::vector<std::uint8_t> buildResultFile(const ResultData& result,
                                          const ResultLayoutOptions& options) {
  return buildResultImage(result, options).bytes;
}

// The sum is kept to one byte, so it wraps: 'A' (65) is stored as 78, and 250 as 7. A line feed is
// handled apart, as adding 13 would give 23.
std::vector<std::uint8_t> encodeMessageText(std::string_view text) {
  std::vector<std::uint8_t> stored;
  stored.reserve(text.size());
  for (char c : text)
    stored.push_back(c == '\n' ? 26 : static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) + 13));
  return stored;
}

// `length` records the full stored size while `textLength` counts the bytes kept: 900 stored bytes
// give 900 and 860. Bytes of `text` beyond `textLength` are not cleared.
void setMessageText(MessageEntry& entry, const std::vector<std::uint8_t>& stored) {
  entry.length = static_cast<std::uint16_t>(stored.size());
  entry.textLength = static_cast<std::uint16_t>(std::min(stored.size(), messageTextCapacity));
  std::copy_n(stored.begin(), entry.textLength, entry.text.begin());
}

}  // namespace quellmar::builder
