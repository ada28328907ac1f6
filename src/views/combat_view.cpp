// The VCRs page: one combat recording, both sides side by side in two blocks of
// eight lines, or the notice of a stale recording. Every line is written as cells,
// cut at the window's right edge, so a long line or a control byte in a name
// never moves the rows of a block.
#include <string>

#include "data/reference_lookup.hpp"
#include "rules/text.hpp"
#include "views/view_text.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

void writeBlockLine(TextScreen& screen, std::string_view text) {
  writeCells(screen, text);
  writeLine(screen);
}

BoundedText ownerLine(const ReferenceData& ref, std::uint16_t owner, bool planet) {
  BoundedText line = "(";
  if (const RaceAdjective* adjective = findRaceAdjective(ref, owner)) {
    line += trimName(fieldText(*adjective));
  } else if (owner > raceCount) {
    line += "unkown";  // the game's own spelling
  } else {
    line += markerText(owner, 0);  // 0: no race at all
  }
  return line + (planet ? " planet)" : " starship)");
}

BoundedText beamLine(const ReferenceData& ref, const CombatSide& side) {
  if (side.beamCount == 0) return "Beam Weapons:  none";
  return BoundedText("Beam Weapons:  ") + wordText(side.beamCount) + " " +
         beamName(ref, side.beamType);
}

BoundedText armamentLine(const ReferenceData& ref, const CombatSide& side) {
  if (side.fighterBays != 0) return BoundedText("Fighter Bays:  ") + wordText(side.fighterBays);
  if (side.launcherCount == 0) return "Torpedo Tubes: none";
  return BoundedText("Torpedo Tubes: ") + wordText(side.launcherCount) + " " +
         torpedoName(ref, side.torpedoType);
}

BoundedText ammunitionLine(const CombatSide& side) {
  if (side.fighterBays != 0) return BoundedText("Fighter:       ") + wordText(side.ammunition);
  if (side.launcherCount != 0) return BoundedText("Torpedos:      ") + wordText(side.ammunition);
  return "";
}

// The eight lines of side s (0 for side 1), from the cursor down.
void writeSideBlock(const ViewContext& view, const CombatRecord& record, std::size_t s) {
  TextScreen& screen = view.screen;
  const CombatSide& side = record.sides[s];
  const bool planet = record.isPlanet[s] != 0;
  writeBlockLine(screen, ownerLine(view.reference, side.owner, planet));
  writeBlockLine(screen,
                 planet ? BoundedText() : BoundedText("Crew:          ") + wordText(side.crew));
  writeBlockLine(screen, BoundedText("Combat Mass:   ") + wordText(record.combatMass[s]) + " kt");
  writeBlockLine(screen, BoundedText("Shield Power:  ") +
                             rightAligned(wordText(record.shieldPower[s]), 3) +
                             "% (before combat)");
  writeBlockLine(screen, BoundedText("Damage:        ") + rightAligned(wordText(side.damage), 3) +
                             "% (before combat)");
  writeBlockLine(screen, beamLine(view.reference, side));
  writeBlockLine(screen, armamentLine(view.reference, side));
  writeBlockLine(screen, ammunitionLine(side));
}

}  // namespace

void showCombatView(const ViewContext& view, std::uint16_t recordNumber) {
  TextScreen& screen = view.screen;
  if (!hasRecord(recordNumber, view.result.combatCount)) return;
  const CombatRecord& record = view.result.combatRecords[recordNumber - 1u];

  if (staleBattle(record)) {
    writeRecordName(screen, "stale battle");
    writeBlockLine(screen, "PHOST Battle Information (?)");
    return;
  }
  writeRecordName(screen, (BoundedText("Battle #") + wordText(recordNumber)).view());

  writeCells(screen, trimName(fieldText(record.sides[0].name)));
  moveCursor(screen, 34, cursorRow(screen));
  writeBlockLine(screen, BoundedText("vs. ") + trimName(fieldText(record.sides[1].name)));
  writeSideBlock(view, record, 0);

  setWindow(screen, 40, 14, 78, 24);
  writeSideBlock(view, record, 1);

  setWindow(screen, 3, 13, 78, 24);
  moveCursor(screen, 1, 12);
  writeCells(screen, BoundedText("Random Seed: ") + wordText(record.randomSeed));
}

}  // namespace quellmar
