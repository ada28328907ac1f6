/*
 * Derives a later turn from a given one: each builder copies the whole ResultData to the heap,
 * edits the copy and hands it to the caller, leaving its input untouched. Whatever is not edited
 * carries over. The demo builders find records by key within the used part of a table, close the
 * gap when one goes, and add one by writing behind the last and raising the count. The first demo
 * step expects certain IDs in its input, and the second continues from its result, turn by turn.
 * The full-game step instead changes records by index and keeps all counts.
 */
#include "turn_builder/turn_pair.hpp"

#include <cmath>
#include <string>

#include "turn_builder/demo_parts.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar::builder {
namespace {

// Searches only the first `count` records and returns a reference to the first match, or throws
// when there is none. The reference names a slot, not a record: after a removeKey on the same
// table it may show a different record.
template <typename Record, std::size_t N>
Record& withKey(std::array<Record, N>& records, std::size_t count, std::uint16_t key,
                std::uint16_t Record::*member) {
  for (std::size_t i = 0; i < count; ++i)
    if (records[i].*member == key) return records[i];
  throw std::logic_error("no record " + std::to_string(key));
}

// Keeps the order of the remaining records: with five in use and the third removed, the fourth and
// fifth move down, the old fifth slot is cleared and the count becomes 4. A missing key throws
// before anything changes.
template <typename Record, std::size_t N>
void removeKey(std::array<Record, N>& records, std::uint16_t& count, std::uint16_t key,
               std::uint16_t Record::*member) {
  Record& gone = withKey(records, count, key, member);
  for (Record* r = &gone; r + 1 < records.data() + count; ++r) *r = *(r + 1);
  records[--count] = Record{};
}

// Clears every entry first, so no old text stays behind the new count. The number of texts is not
// checked against the table's size; callers must keep within it.
void setMessages(ResultData& next, std::initializer_list<std::string_view> texts) {
  for (auto& entry : next.messageEntries) entry = MessageEntry{};
  next.messageCount = 0;
  for (std::string_view text : texts)
    setMessageText(next.messageEntries[next.messageCount++], encodeMessageText(text));
}

}  // namespace

// Throws when the demo lacks one of the IDs used here, so a change to the demo's records must keep
// them.
std::unique_ptr<ResultData> makeNextDemoTurn(const ResultData& demo) {
  auto next = std::make_unique<ResultData>(demo);
  ResultData& r = *next;
  r.turnInfo.turn = 38;
  // Ten characters of date and eight of time with no separator, filling the field exactly;
  // makeFollowingDemoTurn reads the day by position.
  r.turnInfo.timestamp = chars<18>("11-23-301720:15:09");

  ShipRecord& lantern = withKey(r.shipRecords, r.shipCount, 12, &ShipRecord::id);
  lantern.x = word(lantern.x + 5);
  lantern.y = word(lantern.y + 3);
  withKey(r.shipRecords, r.shipCount, 44, &ShipRecord::id).damage = 30;
  removeKey(r.shipRecords, r.shipCount, 148, &ShipRecord::id);
  // A copy, not a reference, taken after ship 12 has moved: the new ship starts at its new place.
  // It goes into the slot that removing 148 freed.
  ShipRecord wake = withKey(r.shipRecords, r.shipCount, 12, &ShipRecord::id);
  wake.id = 160;
  wake.name = chars<20>("Ashen Wake");
  r.shipRecords[r.shipCount++] = wake;
  ShipRecord& tern = withKey(r.shipRecords, r.shipCount, 90, &ShipRecord::id);
  tern.name = chars<20>("Copper Tern");
  tern.hullType = 22;

  removeKey(r.planetRecords, r.planetCount, 58, &PlanetRecord::planetId);
  PlanetRecord fresh = withKey(r.planetRecords, r.planetCount, 41, &PlanetRecord::planetId);
  fresh.planetId = 102;
  fresh.colonists = 12;
  r.planetRecords[r.planetCount++] = fresh;
  PlanetRecord& grown = withKey(r.planetRecords, r.planetCount, 17, &PlanetRecord::planetId);
  grown.colonists = 5600;
  grown.mines = 90;

  removeKey(r.starbaseRecords, r.starbaseCount, 93, &StarbaseRecord::planetId);
  // Copied before the base at 88 gets its new defense below, so the new base keeps the old value.
  StarbaseRecord base = withKey(r.starbaseRecords, r.starbaseCount, 88, &StarbaseRecord::planetId);
  base.planetId = 17;
  r.starbaseRecords[r.starbaseCount++] = base;
  withKey(r.starbaseRecords, r.starbaseCount, 88, &StarbaseRecord::planetId).defense = 160;

  TargetRecord& verdict = withKey(r.targetRecords, r.targetCount, 201, &TargetRecord::id);
  verdict.x = word(verdict.x + 3);
  verdict.y = word(verdict.y - 4);
  removeKey(r.targetRecords, r.targetCount, 227, &TargetRecord::id);
  TargetRecord stranger = withKey(r.targetRecords, r.targetCount, 214, &TargetRecord::id);
  stranger.id = 279;
  stranger.name = chars<20>("Grey Pilgrim");
  r.targetRecords[r.targetCount++] = stranger;

  setMessages(r, {"Welcome to turn 38, Halvek commander.\n",
                  "From: Orrin Tribunal\n\nThe armistice holds. Our envoy waits\nat Kathra.\n",
                  "Host: turn 38 processed.\n"});

  // Read from `demo`, not from the copy: slot 0 is overwritten here, and the next line still needs
  // its former record.
  r.combatRecords[0] = demo.combatRecords[2];
  r.combatRecords[1] = demo.combatRecords[0];
  // A different seed sets this record apart from the one it was copied from, which makes it the
  // new combat.
  r.combatRecords[1].randomSeed = 4711;
  for (std::size_t c = 2; c < combatCapacity; ++c) r.combatRecords[c] = CombatRecord{};
  r.combatCount = 2;

  r.turnInfo.scores[3].planets = 9;
  r.turnInfo.scores[2].bases = 3;
  return next;
}

std::unique_ptr<ResultData> makeFollowingDemoTurn(const ResultData& previous) {
  auto next = std::make_unique<ResultData>(previous);
  ResultData& r = *next;
  r.turnInfo.turn = word(previous.turnInfo.turn + 1);
  // A day later, at the same hour: the date's day is characters 3 and 4.
  const int day = (r.turnInfo.timestamp[3] - '0') * 10 + (r.turnInfo.timestamp[4] - '0') + 1;
  // Only the two day characters change, so 23 becomes 24 while month and year stay.
  r.turnInfo.timestamp[3] = static_cast<char>('0' + day / 10 % 10);
  r.turnInfo.timestamp[4] = static_cast<char>('0' + day % 10);
  for (std::size_t n = 0; n < r.shipCount; ++n) {
    ShipRecord& ship = r.shipRecords[n];
    const double dx = ship.destinationDx, dy = ship.destinationDy;
    const double distance = std::sqrt(dx * dx + dy * dy);
    const double reach = static_cast<double>(ship.warp) * ship.warp;
    // The share of the remaining way covered this turn. At warp 5 the reach is 25: with (30, 40)
    // to go, distance 50, the share is 0.5 and the step (15, 20); the next turn covers the rest.
    // Distance 0 never reaches the division, and warp 0 gives share 0.
    const double share = distance <= reach || distance == 0 ? 1.0 : reach / distance;
    const auto stepX = static_cast<std::int16_t>(std::lround(dx * share));
    const auto stepY = static_cast<std::int16_t>(std::lround(dy * share));
    ship.x = word(ship.x + stepX);
    ship.y = word(ship.y + stepY);
    // Subtracting the same rounded step that was added to the position keeps their sum, the
    // destination, fixed, so rounding does not build up over turns.
    ship.destinationDx = static_cast<std::int16_t>(ship.destinationDx - stepX);
    ship.destinationDy = static_cast<std::int16_t>(ship.destinationDy - stepY);
  }
  // Turn 40's orders hold two costly slips, kept after: a freighter left at warp 0
  // 30 LY short of its destination, and a tow of a ship lost two turns before.
  if (r.turnInfo.turn == 40) {
    // Set after the movement loop, so these orders first count in the following turn, where warp 0
    // leaves the ship in place.
    ShipRecord& lantern = withKey(r.shipRecords, r.shipCount, 12, &ShipRecord::id);
    lantern.warp = 0;
    lantern.destinationDx = 24;
    lantern.destinationDy = -18;
    ShipRecord& ember = withKey(r.shipRecords, r.shipCount, 31, &ShipRecord::id);
    ember.mission = 7;
    ember.towTarget = 148;
  }
  for (std::size_t n = 0; n < r.planetCount; ++n) {
    PlanetRecord& planet = r.planetRecords[n];
    if (planet.owner != r.turnInfo.player) continue;
    // Integer division: 5600 colonists gain 224, fewer than 25 gain none.
    planet.colonists += planet.colonists / 25;
    planet.money += 150;
  }
  for (std::size_t n = 0; n < r.targetCount; ++n)
    r.targetRecords[n].x = word(r.targetRecords[n].x - 6);
  for (std::size_t race = 1; race <= r.turnInfo.scores.size(); ++race) {
    ScoreEntry& score = r.turnInfo.scores[race - 1];
    score.planets = word(score.planets + (race == r.turnInfo.player ? 1 : race % 3));
  }
  setMessages(r, {"Host: turn " + std::to_string(r.turnInfo.turn) + " processed.\n"});
  for (auto& combat : r.combatRecords) combat = CombatRecord{};
  r.combatCount = 0;
  return next;
}

std::unique_ptr<ResultData> makeFullNextTurn(const ResultData& full) {
  auto next = std::make_unique<ResultData>(full);
  ResultData& r = *next;
  r.turnInfo.turn = word(full.turnInfo.turn + 1);
  for (std::size_t n = 0; n < r.shipCount; ++n) {
    ShipRecord& ship = r.shipRecords[n];
    ship.x = word(ship.x + 7);
    ship.y = word(ship.y - 2);
    ship.damage = word(ship.damage + 5);
  }
  for (std::size_t n = 0; n < r.targetCount; ++n) {
    r.targetRecords[n].x = word(r.targetRecords[n].x - 4);
    r.targetRecords[n].warp = word(r.targetRecords[n].warp + 1);
  }
  for (std::size_t n = 0; n < r.planetCount; ++n) r.planetRecords[n].colonists += 250;
  for (std::size_t n = 0; n < r.starbaseCount; ++n) r.starbaseRecords[n].defense += 10;
  // The texts quote the turn number, so it has to be raised before this loop.
  for (std::size_t m = 0; m < r.messageCount; ++m) {
    const std::string text =
        "Turn " + std::to_string(r.turnInfo.turn) + " report " + std::to_string(m + 1) + "\n";
    setMessageText(r.messageEntries[m], encodeMessageText(text));
  }
  // Exclusive or with a nonzero constant changes every seed, whatever its value.
  for (std::size_t c = 0; c < r.combatCount; ++c) r.combatRecords[c].randomSeed ^= 0x5A5A;
  for (ScoreEntry& score : r.turnInfo.scores) score.planets = word(score.planets + 1);
  return next;
}

}  // namespace quellmar::builder
