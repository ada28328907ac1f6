// The Starbases page: one own base, its defense, fighters and damage on the left,
// its tech levels from screen column 40, and the key hint for its storage page.
#include "rules/text.hpp"
#include "views/view_text.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

void writeLeftColumn(TextScreen& screen, const ReferenceData& ref, const StarbaseRecord& base,
                     const RecordChanges& changes) {
  const auto changed = [&](std::string_view field) { return hasChanged(changes, field); };
  writeText(screen, "ID:            ");
  writeNumber(screen, base.planetId);
  writeLine(screen);
  writeText(screen, "Owner:         ");
  writeMarked(screen, changed("owner"), [&] { writeText(screen, raceName(ref, base.owner)); });
  writeLine(screen);
  writeLine(screen);
  writeText(screen, "Defense: ");
  // Padded to three places, so 85 reads " 85 (200)". The figure in brackets is fixed text, like
  // the 60 below, and not taken from the record.
  writeMarked(screen, changed("defense"), [&] { writeNumber(screen, base.defense, 3); });
  writeText(screen, " (200)");
  writeLine(screen);
  writeText(screen, "Fighter: ");
  writeMarked(screen, changed("fighters"), [&] { writeNumber(screen, base.fighters, 3); });
  writeText(screen, " ( 60)");
  writeLine(screen);
  writeLine(screen);
  writeText(screen, "Damage: ");
  // Damage is a warning: its colour is kept even when it changed.
  if (base.damage > 0) setForeground(screen, colour::red);
  // Only a fall to 0 can be marked; any other damage keeps its red.
  writeMarked(screen, changed("damage") && base.damage == 0,
              [&] { writeNumber(screen, base.damage); });
  writeText(screen, " %");
  writeLine(screen);
  setForeground(screen, colour::green);
}

void writeTechLevels(TextScreen& screen, const StarbaseRecord& base, const RecordChanges& changes) {
  // This window is still set on return; showStarbaseView puts the wide one back.
  setWindow(screen, 40, 13, 78, 24);
  writeText(screen, "Tech Level:");
  writeLine(screen);
  // The labels are padded to 16 characters each, so the levels stand in one column.
  const struct {
    const char* label;
    std::uint16_t level;
    std::string_view field;
  } levels[] = {
      {"  Hulls:        ", base.hullTech, "hullTech"},
      {"  Engines:      ", base.engineTech, "engineTech"},
      {"  Beam Weapons: ", base.beamTech, "beamTech"},
      {"  Torpedos:     ", base.torpedoTech, "torpedoTech"},
  };
  for (const auto& [label, level, field] : levels) {
    writeText(screen, label);
    // The level gets a capture of its own, since C++17 does not let a lambda capture a structured
    // binding by name.
    writeMarked(screen, hasChanged(changes, field),
                [&, shown = level] { writeNumber(screen, shown, 2); });
    writeLine(screen);
  }
}

}  // namespace

void showStarbaseView(const ViewContext& view, std::uint16_t recordNumber) {
  const ResultData& result = view.result;
  TextScreen& screen = view.screen;
  // The number has to lie within both the turn's count and the fixed array. As 0 is refused too,
  // the index recordNumber - 1 is in range.
  if (!hasRecord(recordNumber, result.starbaseCount) || recordNumber > starbaseCapacity) {
    return;
  }
  const StarbaseRecord& base = result.starbaseRecords[recordNumber - 1];
  writeRecordName(screen, planetNameOrMarker(view.reference, base.planetId));
  const RecordChanges changes = changesOf(view, starbaseChanges, recordNumber - 1u);
  writeNewRecordMark(screen, changes);
  writeLeftColumn(screen, view.reference, base, changes);
  writeTechLevels(screen, base, changes);
  // These are screen positions, which the window at column 40 does not shift; the hint ends at
  // column 78.
  putText(screen, "[S]", 66, 23, colour::white, colour::black);
  putText(screen, "(Storage)", 70, 23, colour::green, colour::black);
  // showStorageView clears the current window without setting one first: with the narrow one left
  // in place, the left column would stay under the storage list.
  setWindow(screen, 3, 13, 78, 24);
}

}  // namespace quellmar
