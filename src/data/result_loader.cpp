// Every read is checked against the file's size before it happens, so a damaged
// file ends in one error that names the piece it could not read.
#include "data/result_loader.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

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
  // Fills a piece of `bytes` just before it is decoded; null when all of it is there.
  const std::function<bool(std::size_t offset, std::size_t size)>* fetch = nullptr;

  LoadError error(LoadFailure failure, std::string what, long long offset) const {
    return LoadError{failure, name, std::move(what), offset};
  }
  // Only after the size checks, so that nothing outside the file is asked for.
  LoadStatus fill(std::size_t offset, std::size_t size) const {
    if (fetch == nullptr || size == 0 || (*fetch)(offset, size)) return std::nullopt;
    return error(
        LoadFailure::readFailed,
        "the piece of " + std::to_string(size) + " bytes at offset " + std::to_string(offset),
        static_cast<long long>(offset));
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
    return fill(offset, size);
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
  if (auto e = file.fill(offset, count * recordSize)) return e;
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
    if (auto e = file.fill(offset, entry.textLength)) return e;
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

// The sections `wanted` names, in the order of the section table.
LoadStatus decodeSections(const TurnFile& file, SectionSet wanted, ResultData& result) {
  if (auto e = file.need(0, sectionTableSize, "the section table")) return e;
  std::int32_t at[sectionTableEntries];
  for (std::size_t s = 0; s < sectionTableEntries; ++s) at[s] = readS32le(file.bytes, 4 * s);
  const auto wants = [wanted](std::size_t entry) { return (wanted & sectionBit(entry)) != 0; };
  LoadStatus status;
  if (!status && wants(0))
    status = readCountedSection(file, at[0], sectionNames[0], ship_layout::size, result.shipCount,
                                result.shipRecords, DecodeInPlace{});
  if (!status && wants(1))
    status = readCountedSection(file, at[1], sectionNames[1], target_layout::size,
                                result.targetCount, result.targetRecords, DecodeInPlace{});
  if (!status && wants(2))
    status = readCountedSection(file, at[2], sectionNames[2], planet_layout::size,
                                result.planetCount, result.planetRecords, DecodeInPlace{});
  if (!status && wants(3))
    status = readCountedSection(file, at[3], sectionNames[3], starbase_layout::size,
                                result.starbaseCount, result.starbaseRecords, DecodeInPlace{});
  if (!status && wants(4)) status = readMessages(file, at[4], result);
  if (!status && wants(5)) status = readShipPositions(file, at[5], result);
  if (!status && wants(6)) status = readTurnInfo(file, at[6], result);
  if (!status && wants(7))
    status = readCountedSection(file, at[7], sectionNames[7], combat_layout::size,
                                result.combatCount, result.combatRecords, DecodeInPlace{});
  return status;
}

}  // namespace

LoadStatus decodeResultFile(Bytes bytes, const std::string& fileName, ResultData& result) {
  return decodeSections(TurnFile{bytes, fileName}, allSections, result);
}

LoadStatus loadResultSections(std::size_t fileSize, const ByteRangeReader& read,
                              const std::string& fileName, SectionSet wanted, ResultData& result) {
  // Left unset: only the pieces asked for are read into it, and only they are decoded.
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(fileSize);
  const std::span<std::uint8_t> bytes(buffer.get(), fileSize);
  const std::function<bool(std::size_t, std::size_t)> fetch = [&read, bytes](std::size_t offset,
                                                                             std::size_t size) {
    return read(offset, bytes.subspan(offset, size));
  };
  return decodeSections(TurnFile{bytes, fileName, &fetch}, wanted, result);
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
