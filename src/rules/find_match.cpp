/*
 * Tells whether one record's page holds what the player typed, and walks the sections from a given
 * place until a record does. makeFindQuery folds the typed text once and reads a number from it;
 * findFrom then calls findMatches record by record and returns the first hit. Bytes are compared
 * through tables built at compile time that fold the stored side only, so the searched text has to
 * be folded beforehand. Record numbers run from 1, and 0 stands for a place before the first
 * record.
 */
#include "rules/find_match.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "data/combat_record.hpp"
#include "data/reference_lookup.hpp"
#include "rules/message_text.hpp"
#include "rules/text.hpp"

namespace quellmar {
namespace {

constexpr std::uint16_t scorePages = 3;

using ByteTable = std::array<std::uint8_t, 256>;

// Only A to Z change: 'Q' (81) becomes 'q' (113), while a byte from 128 up is returned as it is.
constexpr std::uint8_t folded(std::uint8_t c) {
  return c >= 'A' && c <= 'Z' ? static_cast<std::uint8_t>(c - 'A' + 'a') : c;
}

// Each byte as it is compared: a name's character folded, and a stored message byte
// decoded first. One table lookup per byte keeps the search near a plain scan.
constexpr ByteTable nameTable = [] {
  ByteTable table{};
  for (std::size_t b = 0; b < 256; ++b) table[b] = folded(static_cast<std::uint8_t>(b));
  return table;
}();
constexpr ByteTable storedTable = [] {
  ByteTable table{};
  for (std::size_t b = 0; b < 256; ++b)
    table[b] = folded(decodeMessageByte(static_cast<std::uint8_t>(b)));
  return table;
}();

// `text` must be folded already, since only `bytes` goes through the table; a capital left in it
// would never match. An empty text matches nothing, so an empty query finds no record by name.
bool holds(std::span<const std::uint8_t> bytes, const ByteTable& table, std::string_view text) {
  if (text.empty() || bytes.size() < text.size()) return false;
  const auto first = static_cast<std::uint8_t>(text[0]);
  // The size check above keeps this unsigned subtraction from wrapping. With 20 bytes and a text
  // of 5 the last start is 15, so bytes[i + j] ends at index 19.
  const std::size_t lastStart = bytes.size() - text.size();
  for (std::size_t i = 0; i <= lastStart; ++i) {
    if (table[bytes[i]] != first) continue;
    std::size_t j = 1;
    while (j < text.size() && table[bytes[i + j]] == static_cast<std::uint8_t>(text[j])) ++j;
    if (j == text.size()) return true;
  }
  return false;
}

template <std::size_t N>
bool nameHolds(const std::array<char, N>& field, std::string_view text) {
  const std::string_view name = trimmedName(std::string_view(field.data(), N));
  return holds(std::span(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()),
               nameTable, text);
}

// A planet number without a name in the reference data just fails to match by text; findMatches
// can still match it as an ID.
bool planetNameHolds(const ReferenceData& ref, std::uint16_t planetId, std::string_view text) {
  const PlanetName* name = findPlanetName(ref, planetId);
  return name != nullptr && nameHolds(*name, text);
}

// The first line of the message that holds the text, 0 when none does. One pass:
// a line end counts the line and never takes part in a match.
std::size_t messageLineHolding(const MessageEntry& entry, std::string_view text) {
  const std::span<const std::uint8_t> stored = storedMessageText(entry);
  if (text.empty() || stored.size() < text.size()) return 0;
  const auto first = static_cast<std::uint8_t>(text[0]);
  const std::size_t lastStart = stored.size() - text.size();
  std::size_t line = 1;
  // Line ends after lastStart stay uncounted, which does no harm because no match can begin there.
  for (std::size_t i = 0; i <= lastStart; ++i) {
    const std::uint8_t byte = stored[i];
    // The raw byte is tested, before any decoding. With the lines "ab" and "cd", the text "cd"
    // returns 2, and "bc" returns 0 because the inner loop stops at the line end.
    if (byte == storedLineEnd) {
      ++line;
      continue;
    }
    if (storedTable[byte] != first) continue;
    std::size_t j = 1;
    while (j < text.size() && stored[i + j] != storedLineEnd &&
           storedTable[stored[i + j]] == static_cast<std::uint8_t>(text[j]))
      ++j;
    if (j == text.size()) return line;
  }
  return 0;
}

bool raceNameHolds(const ReferenceData& ref, std::uint16_t race, std::string_view text) {
  const RaceShortName* name = findRaceShortName(ref, race);
  return name != nullptr && nameHolds(*name, text);
}

// Pages 1 and 2 list every race, page 3 names the player's race.
bool scorePageHolds(const ResultData& result, const ReferenceData& ref, std::uint16_t page,
                    std::string_view text) {
  if (page == 3) return raceNameHolds(ref, result.turnInfo.player, text);
  for (std::uint16_t race = 1; race <= raceCount; ++race) {
    if (raceNameHolds(ref, race, text)) return true;
  }
  return false;
}

bool idIs(const FindQuery& query, std::uint16_t id) {
  return query.id.has_value() && *query.id == id;
}

// An empty section gives 0, so a forward search goes straight on to the next section.
std::uint16_t shownRecord(const ResultData& result, int section, std::uint16_t record) {
  return std::min(record, findRecordCount(result, section));
}

}  // namespace

FindQuery makeFindQuery(std::string_view typed) {
  FindQuery query;
  for (char c : typed)
    query.folded.push_back(static_cast<char>(folded(static_cast<std::uint8_t>(c))));
  // The '#' is dropped for the number only; `folded` keeps it, so "#12" looks for ID 12 and also
  // for names and lines that hold "#12".
  std::string_view digits = typed;
  if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
  // Five digits are enough for 65535 and keep the sum far from the 32-bit limit. "00012" gives ID
  // 12, "000012" gives none.
  if (digits.empty() || digits.size() > 5) return query;
  std::uint32_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return query;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  // 65535 is still an ID; 65536 leaves it unset, where a bare cast would wrap to 0.
  if (value <= 0xFFFF) query.id = static_cast<std::uint16_t>(value);
  return query;
}

std::uint16_t findRecordCount(const ResultData& result, int section) {
  switch (section) {
    case section::ships:
      return result.shipCount;
    case section::planets:
      return result.planetCount;
    case section::starbases:
      return result.starbaseCount;
    case section::targets:
      return result.targetCount;
    case section::messages:
      return result.messageCount;
    case section::combats:
      return result.combatCount;
    case section::scores:
      return scorePages;
    // A count of 0 makes findMatches turn down every record of an unknown section.
    default:
      return 0;
  }
}

bool findMatches(const ResultData& result, const ReferenceData& ref, const FindQuery& query,
                 int section, std::uint16_t record, std::size_t& line) {
  // Cleared first, so an early return or a section other than Messages leaves 0.
  line = 0;
  const std::string_view text = query.folded;
  // Counts come from the file: a record is looked up only within its table too.
  if (record < 1 || record > findRecordCount(result, section)) return false;
  switch (section) {
    case section::ships: {
      const ShipRecord* ship = entryOrNull(result.shipRecords, record);
      return ship != nullptr && (idIs(query, ship->id) || nameHolds(ship->name, text));
    }
    case section::planets: {
      const PlanetRecord* planet = entryOrNull(result.planetRecords, record);
      return planet != nullptr &&
             (idIs(query, planet->planetId) || planetNameHolds(ref, planet->planetId, text));
    }
    case section::starbases: {
      const StarbaseRecord* base = entryOrNull(result.starbaseRecords, record);
      return base != nullptr &&
             (idIs(query, base->planetId) || planetNameHolds(ref, base->planetId, text));
    }
    case section::targets: {
      const TargetRecord* target = entryOrNull(result.targetRecords, record);
      return target != nullptr && (idIs(query, target->id) || nameHolds(target->name, text));
    }
    case section::messages: {
      const MessageEntry* entry = entryOrNull(result.messageEntries, record);
      if (entry != nullptr) line = messageLineHolding(*entry, text);
      return line != 0;
    }
    case section::combats: {
      const CombatRecord* combat = entryOrNull(result.combatRecords, record);
      // A stale battle's page shows no names.
      return combat != nullptr && !staleBattle(*combat) &&
             (nameHolds(combat->sides[0].name, text) || nameHolds(combat->sides[1].name, text));
    }
    case section::scores:
      return scorePageHolds(result, ref, record, text);
    default:
      return false;
  }
}

std::optional<FindHit> findFrom(const ResultData& result, const ReferenceData& ref,
                                const FindQuery& query, int section, std::uint16_t record,
                                FindDirection direction) {
  if (section < section::ships || section > section::scores) return std::nullopt;
  const bool forward = direction == FindDirection::forward;
  // Held as int, because the loop below needs values past both ends of a 16-bit record number,
  // such as -1 and 65536.
  const int start = shownRecord(result, section, record);
  // Eight runs: the rest of the current section, the six others, the current
  // section up to the record itself.
  for (int run = 0; run <= sectionCount; ++run) {
    const int step = run == sectionCount ? 0 : run;
    // Sections count from 1, so the step is taken from 0 and 1 is added back: with 7 sections,
    // section 6 and step 2 forward give (5 + 2) % 7 + 1 = 1. Backward adds sectionCount first, as
    // % of a negative number would not be positive: section 2 and step 3 give 6.
    const int s = forward ? (section - 1 + step) % sectionCount + 1
                          : (section - 1 - step + sectionCount) % sectionCount + 1;
    const int count = findRecordCount(result, s);
    int first = forward ? 1 : count;
    int last = forward ? count : 1;
    if (run == 0) first = forward ? start + 1 : start - 1;
    // With 10 records and start 4, forward tries 5 to 10 first and 1 to 4 last; backward tries 3
    // to 1 first and 10 to 4 last. The record itself is thus tried once, at the very end.
    if (run == sectionCount) last = start;
    for (int r = first; forward ? r <= last : r >= last; r += forward ? 1 : -1) {
      std::size_t line = 0;
      // r reaches 0 in the last backward run when start is 0.
      if (r >= 1 && findMatches(result, ref, query, s, static_cast<std::uint16_t>(r), line)) {
        return FindHit{s, static_cast<std::uint16_t>(r), line};
      }
    }
  }
  return std::nullopt;
}

}  // namespace quellmar
