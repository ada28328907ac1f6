// Every read is checked against the file's size before it happens, so a damaged
// file ends in one error that names the piece it could not read.
#include "data/result_loader.hpp"

#include <algorithm>
#include <cstdint>

#include "data/file_reading.hpp"
#include "data/result_reach.hpp"

namespace quellmar {
namespace {

struct SectionName {
  const char* section;  // as the error names the section
  const char* record;   // one of its records
  const char* count;    // its count word
};

constexpr SectionName sectionNames[sectionTableEntries] = {
    {"ships", "ship record", "the ship count"},
    {"targets", "target record", "the target count"},
    {"planets", "planet record", "the planet count"},
    {"starbases", "starbase record", "the starbase count"},
    {"messages", "message index entry", "the message count"},
    {"ship positions", "ship position", ""},
    {"turn information", "the turn information", ""},
    {"combat recordings", "combat record", "the combat count"},
};

struct TurnFile {
  Bytes bytes;
  const std::string& name;

  LoadError error(LoadFailure failure, std::string what, long long offset) const {
    return LoadError{failure, name, std::move(what), offset};
  }
  // A move to 1-based `position`; it may land at the very end, where only an empty
  // read can follow.
  LoadStatus seek(std::int32_t position, const std::string& what, std::size_t& offset) const {
    const long long at = static_cast<long long>(position) - 1;
    if (at < 0)
      return error(
          LoadFailure::outsideFile,
          what + " lies at position " + std::to_string(position) + ", before the start of the file",
          at);
    if (static_cast<unsigned long long>(at) > bytes.size())
      return error(LoadFailure::outsideFile,
                   what + " lies at position " + std::to_string(position) +
                       ", beyond the end of the file (" + std::to_string(bytes.size()) + " bytes)",
                   at);
    offset = static_cast<std::size_t>(at);
    return std::nullopt;
  }
  LoadStatus need(std::size_t offset, std::size_t size, const std::string& what) const {
    if (bytes.size() - offset < size)  // offset never lies beyond the end
      return error(LoadFailure::endsEarly, what, static_cast<long long>(bytes.size()));
    return std::nullopt;
  }
};

std::string numbered(const char* what, std::size_t n) {
  return std::string(what) + " " + std::to_string(n);
}

// Moves to a counted section and reads its count; refuses a count above `capacity`.
LoadStatus openSection(const TurnFile& file, std::int32_t position, const SectionName& name,
                       std::size_t capacity, std::size_t& offset, std::uint16_t& count) {
  if (auto e = file.seek(position, std::string("the ") + name.section + " section", offset))
    return e;
  if (auto e = file.need(offset, 2, name.count)) return e;
  count = readU16le(file.bytes, offset);
  if (count > capacity)
    return file.error(LoadFailure::aboveCapacity,
                      std::string("the ") + name.section + " section holds " +
                          std::to_string(count) + " records, above the limit of " +
                          std::to_string(capacity),
                      static_cast<long long>(offset));
  offset += 2;
  return std::nullopt;
}

// `count` records of `recordSize` bytes from `offset`; a file that ends among them
// names the record it ends inside. The check comes once, before the decoding.
template <typename Table, typename Decode>
LoadStatus readRecords(const TurnFile& file, std::size_t offset, std::size_t count,
                       std::size_t recordSize, const char* recordName, Table& table,
                       Decode decode) {
  const std::size_t available = file.bytes.size() - offset;
  if (available / recordSize < count)
    return file.error(LoadFailure::endsEarly, numbered(recordName, available / recordSize + 1),
                      static_cast<long long>(file.bytes.size()));
  for (std::size_t n = 0; n < count; ++n, offset += recordSize)
    decode(file.bytes.subspan(offset, recordSize), table[n]);
  return std::nullopt;
}

// Decodes a record in its place through its field list. For a message entry these
// are the index fields only: its 860 text bytes are filled from the text.
struct DecodeInPlace {
  template <typename Record>
  void operator()(Bytes bytes, Record& record) const {
    decodeFields(bytes, record);
  }
};

template <typename Table, typename Decode>
LoadStatus readCountedSection(const TurnFile& file, std::int32_t position, const SectionName& name,
                              std::size_t recordSize, std::uint16_t& count, Table& table,
                              Decode decode) {
  std::size_t offset = 0;
  if (auto e = openSection(file, position, name, table.size(), offset, count)) return e;
  return readRecords(file, offset, count, recordSize, name.record, table, decode);
}

LoadStatus readMessages(const TurnFile& file, std::int32_t position, ResultData& result) {
  LoadStatus status = readCountedSection(file, position, sectionNames[messageTableEntry],
                                         message_entry_layout::size, result.messageCount,
                                         result.messageEntries, DecodeInPlace{});
  if (status) return status;
  // The texts are read in index order after the whole index, each from its position.
  for (std::size_t n = 0; n < result.messageCount; ++n) {
    MessageEntry& entry = result.messageEntries[n];
    const auto what = [n] { return numbered("the text of message", n + 1); };
    const long long at = static_cast<long long>(entry.position) - 1;
    std::size_t offset = 0;
    if (at < 0 || static_cast<unsigned long long>(at) > file.bytes.size())
      return file.seek(entry.position, what(), offset);
    offset = static_cast<std::size_t>(at);
    // Beyond the 860 bytes a message holds nothing is stored or read.
    entry.textLength =
        static_cast<std::uint16_t>(std::min<std::size_t>(entry.length, messageTextCapacity));
    if (file.bytes.size() - offset < entry.textLength)
      return file.error(LoadFailure::endsEarly, what(), static_cast<long long>(file.bytes.size()));
    std::copy_n(file.bytes.begin() + static_cast<std::ptrdiff_t>(offset), entry.textLength,
                entry.text.begin());
  }
  return std::nullopt;
}

LoadStatus readShipPositions(const TurnFile& file, std::int32_t position, ResultData& result) {
  std::size_t offset = 0;
  if (auto e = file.seek(position, "the ship positions section", offset)) return e;
  return readRecords(file, offset, result.shipPositions.size(), ship_position_layout::size,
                     "ship position", result.shipPositions, DecodeInPlace{});
}

LoadStatus readTurnInfo(const TurnFile& file, std::int32_t position, ResultData& result) {
  std::size_t offset = 0;
  if (auto e = file.seek(position, "the turn information section", offset)) return e;
  if (auto e = file.need(offset, turn_info_layout::size, "the turn information")) return e;
  result.turnInfo = decodeTurnInfo(file.bytes.subspan(offset, turn_info_layout::size));
  return std::nullopt;
}

}  // namespace

LoadStatus decodeResultFile(Bytes bytes, const std::string& fileName, ResultData& result) {
  const TurnFile file{bytes, fileName};
  if (auto e = file.need(0, sectionTableSize, "the section table")) return e;
  std::int32_t at[sectionTableEntries];
  for (std::size_t s = 0; s < sectionTableEntries; ++s) at[s] = readS32le(bytes, 4 * s);
  LoadStatus status = readCountedSection(file, at[0], sectionNames[0], ship_layout::size,
                                         result.shipCount, result.shipRecords, DecodeInPlace{});
  if (!status)
    status = readCountedSection(file, at[1], sectionNames[1], target_layout::size,
                                result.targetCount, result.targetRecords, DecodeInPlace{});
  if (!status)
    status = readCountedSection(file, at[2], sectionNames[2], planet_layout::size,
                                result.planetCount, result.planetRecords, DecodeInPlace{});
  if (!status)
    status = readCountedSection(file, at[3], sectionNames[3], starbase_layout::size,
                                result.starbaseCount, result.starbaseRecords, DecodeInPlace{});
  if (!status) status = readMessages(file, at[4], result);
  if (!status) status = readShipPositions(file, at[5], result);
  if (!status) status = readTurnInfo(file, at[6], result);
  if (!status)
    status = readCountedSection(file, at[7], sectionNames[7], combat_layout::size,
                                result.combatCount, result.combatRecords, DecodeInPlace{});
  return status;
}

LoadStatus loadResultFile(const std::string& fileName, ResultData& result,
                          std::vector<std::uint8_t>* fileBytes) {
  const FileContents contents = readFileBytes(fileName, resultFileLimit, resultBytesWanted);
  if (contents.status == FileContents::Status::cannotOpen)
    return LoadError{LoadFailure::cannotOpen, fileName, "", 0};
  if (contents.status == FileContents::Status::readFailed)
    return LoadError{LoadFailure::readFailed, fileName, contents.systemMessage, 0};
  LoadStatus status = decodeResultFile(contents.bytes, fileName, result);
  // Once the file is read up to the limit, a read that fails at or beyond it fails for
  // the limit, whatever the file holds there.
  if (status && contents.stoppedAtLimit &&
      status->offset >= static_cast<long long>(resultFileLimit))
    return LoadError{
        LoadFailure::beyondLimit, fileName,
        "needs more than the limit of " + std::to_string(resultFileLimit >> 20) + " MiB",
        status->offset};
  if (!status && fileBytes != nullptr)
    fileBytes->assign(contents.bytes.begin(), contents.bytes.end());
  return status;
}

}  // namespace quellmar
