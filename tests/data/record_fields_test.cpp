// The field lists themselves: every field inside its record, no two sharing a byte,
// each named once and described; and the generic walk that a comparison of two
// turns relies on, nested records included.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/combat_record.hpp"
#include "data/planet_records.hpp"
#include "data/reference_data.hpp"
#include "data/ship_records.hpp"
#include "data/turn_records.hpp"

namespace quellmar {
namespace {

// Gives the number of bytes a field covers in its record: a text counts single bytes, a word list
// two bytes per element, and nested records the stride times the count. A list of 20 words covers
// 40 bytes.
std::size_t width(const FieldInfo& info) {
  switch (info.type) {
    case FieldType::word:
    case FieldType::signedWord:
      return 2;
    case FieldType::longWord:
      return 4;
    case FieldType::text:
      return info.count;
    case FieldType::words:
      return 2 * info.count;
    case FieldType::records:
      return info.stride * info.count;
  }
  // Reached only by a value that is none of the types listed. The switch has no default, so a
  // compiler that warns about unhandled enumerators can point here when a type is added.
  return 0;
}

template <typename Record>
void expectSoundList(std::size_t size) {
  const std::string record(RecordFields<Record>::name);
  // One flag for each byte of the record. A word at 13 sets flags 13 and 14, so a later field that
  // starts at 14 is reported at that byte.
  std::vector<bool> taken(size, false);
  std::set<std::string> names;
  visitFieldInfos<Record>([&](const FieldInfo& info) {
    EXPECT_TRUE(names.insert(std::string(info.name)).second) << record << ": " << info.name;
    EXPECT_FALSE(info.description.empty()) << record << ": " << info.name;
    // A fatal assertion returns from the lambda, not from the test. It has to come before the
    // loop, which would otherwise index past the end of the flags.
    ASSERT_LE(info.offset + width(info), size) << record << ": " << info.name;
    for (std::size_t at = info.offset; at < info.offset + width(info); ++at) {
      EXPECT_FALSE(taken[at]) << record << ": " << info.name << " at byte " << at;
      taken[at] = true;
    }
  });
}

TEST(RecordFields, EveryFieldLiesInItsRecordAndSharesNoByte) {
  expectSoundList<ShipRecord>(ship_layout::size);
  expectSoundList<TargetRecord>(target_layout::size);
  expectSoundList<PlanetRecord>(planet_layout::size);
  expectSoundList<StarbaseRecord>(starbase_layout::size);
  expectSoundList<CombatRecord>(combat_layout::size);
  // The nested row types get a check of their own against the size of one row. In the list of the
  // record that holds them they count as a single block.
  expectSoundList<CombatSide>(combat_layout::sideSize);
  expectSoundList<TurnInfo>(turn_info_layout::size);
  expectSoundList<ScoreEntry>(turn_info_layout::scoreSize);
  expectSoundList<MessageEntry>(message_entry_layout::size);
  expectSoundList<ShipPosition>(ship_position_layout::size);
  expectSoundList<StarChartEntry>(star_chart_layout::size);
  expectSoundList<HullSpec>(hull_spec_layout::size);
  expectSoundList<BeamSpec>(beam_spec_layout::size);
  expectSoundList<TorpSpec>(torp_spec_layout::size);
  expectSoundList<EngineSpec>(engine_spec_layout::size);
}

// What a comparison of two turns sees: each field once, with its value in the form
// its type names, nested rows with the group and element they belong to.
TEST(RecordFields, VisitGivesEveryValueByNameAndNestedRowsByElement) {
  ShipRecord ship;
  ship.destinationDx = -7;
  ship.mc = 65535;
  ship.friendlyCode = {'a', 'b', 'c'};
  std::map<std::string, RawValue> seen;
  visitFields(ship, [&](const FieldView& field) {
    EXPECT_EQ(field.group, nullptr);
    seen[std::string(field.info->name)] = field.value;
  });
  // The map is keyed by name, so this counts distinct names. Two fields under one name would fall
  // together and leave fewer than 28.
  EXPECT_EQ(seen.size(), 28u);
  EXPECT_EQ(seen["destinationDx"].number, -7);
  EXPECT_EQ(seen["mc"].number, 65535);
  EXPECT_EQ(seen["friendlyCode"].text, "abc");

  TurnInfo info;
  info.scores[10].freighters = 42;
  info.player = 3;
  std::vector<std::string> top;
  std::map<std::size_t, int> rows;
  visitFields(info, [&](const FieldView& field) {
    // A null group marks a field of the record itself; for a field of a nested row it points to
    // the list that holds the row.
    if (field.group == nullptr) {
      top.emplace_back(field.info->name);
      return;
    }
    EXPECT_EQ(field.group->name, "scores");
    ++rows[field.element];
    if (field.element == 10 && field.info->name == "freighters") {
      EXPECT_EQ(field.value.number, 42);
    }
  });
  // The order is that of the field list, not of the bytes: the timestamp is stored first, at
  // offset 0, yet comes last. The scores do not appear here, because only their rows' fields are
  // visited.
  EXPECT_EQ(top, (std::vector<std::string>{"player", "turn", "timestamp"}));
  EXPECT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0], 4);

  CombatRecord combat;
  combat.sides[1].owner = 9;
  combat.combatMass = {120, 340};
  int owners = 0;
  visitFields(combat, [&](const FieldView& field) {
    if (field.info->name == "combatMass") {
      EXPECT_EQ(std::vector<std::uint16_t>(field.value.numbers.begin(), field.value.numbers.end()),
                (std::vector<std::uint16_t>{120, 340}));
    }
    if (field.group != nullptr && field.info->name == "owner") {
      // Elements count from 0, so the 9 set in sides[1] must arrive with element 1, and the
      // untouched first side must give 0.
      EXPECT_EQ(field.value.number, field.element == 1 ? 9 : 0);
      ++owners;
    }
  });
  // Without this count the test would pass even if no nested owner were visited, since the check
  // above runs only inside the callback.
  EXPECT_EQ(owners, 2);
}

}  // namespace
}  // namespace quellmar
