// The Ships page: one own ship, its parts and orders in the left column, its cargo
// from screen column 60, its point values on the bottom row, and, with a star chart,
// where it is and where it is going. The two star chart searches come last and each
// starts only while no key is waiting; the page never takes a key.
#include <cstdint>

#include "data/reference_lookup.hpp"
#include "rules/location_text.hpp"
#include "rules/mission_text.hpp"
#include "rules/ship_points.hpp"
#include "rules/text.hpp"
#include "views/view_text.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

// Writes from the window's first row down. The alternatives for beams and for bays or launchers
// take one row each, so "Location:" stands on row 9, where fillInLocations writes over it. A row
// added or removed above that point has to be matched there.
void writeLeftColumn(TextScreen& screen, const ReferenceData& ref, const ShipRecord& ship,
                     bool useXyplan, const RecordChanges& changes) {
  const auto changed = [&](std::string_view field) { return hasChanged(changes, field); };
  writeText(screen, "ID:            ");
  writeNumber(screen, ship.id);
  writeLine(screen);

  writeText(screen, "Hull:          ");
  writeText(screen, hullName(ref, ship.hullType));
  writeLine(screen);

  writeText(screen, "Friendly Code: ");
  writeMarked(screen, changed("friendlyCode"),
              [&] { writeText(screen, fieldText(ship.friendlyCode)); });
  writeText(screen, "     Mission: ");
  // The text is built from four fields, so the mark goes by the whole text and not by the mission
  // number alone.
  writeMarked(screen, changed("missionText"), [&] {
    writeText(screen, missionText(ship.mission, ship.interceptTarget, ship.towTarget, ship.owner));
  });
  writeLine(screen);
  writeLine(screen);

  writeText(screen, "Damage:           ");
  // Damage is a warning: its colour is kept even when it changed.
  if (ship.damage > 0) setForeground(screen, colour::lightRed);
  // A mark is possible only at 0: damage that went from 40 to 0 is drawn in the marked colours,
  // while a rise from 0 to 40 stays light red.
  writeMarked(screen, changed("damage") && ship.damage == 0,
              [&] { writeNumber(screen, ship.damage); });
  writeText(screen, " %");
  writeLine(screen);
  // Ends the warning colour, which writeMarked leaves in place; the rest of the column would be
  // light red too.
  setForeground(screen, colour::green);

  // The count alone decides: with 0 the beam type is not looked up, whatever the record holds
  // there.
  if (ship.beamCount == 0) {
    writeText(screen, "Beam Weapons:     none");
  } else {
    writeText(screen, "Beam Weapons:     ");
    writeMarked(screen, changed("beamCount"), [&] { writeNumber(screen, ship.beamCount); });
    writeText(screen, " ");
    writeMarked(screen, changed("beamType"),
                [&] { writeText(screen, beamName(ref, ship.beamType)); });
  }
  writeLine(screen);

  // Bays come before launchers, so a ship with both shows only its bays. writeCargoColumn names
  // the ammunition by the same order; the two have to agree.
  if (ship.fighterBays > 0) {
    writeText(screen, "Fighter Bays:     ");
    writeMarked(screen, changed("fighterBays"), [&] { writeNumber(screen, ship.fighterBays); });
  } else if (ship.launcherCount > 0) {
    writeText(screen, "Torpedo Launcher: ");
    writeMarked(screen, changed("launcherCount"), [&] { writeNumber(screen, ship.launcherCount); });
    writeText(screen, " ");
    writeMarked(screen, changed("torpedoType"),
                [&] { writeText(screen, torpedoName(ref, ship.torpedoType)); });
  } else {
    writeText(screen, "Torpedo Launcher: none");
  }
  writeLine(screen);
  writeLine(screen);

  // Two placeholder rows here against one row of coordinates below, so the speed stands on row 11
  // with a star chart and on row 10 without.
  if (useXyplan) {
    writeText(screen, "Location:    ...wait...");
    writeLine(screen);
    writeText(screen, "Destination: ...wait...");
    writeLine(screen);
  } else {
    // The destination is formed without wrapping and may lie off the chart.
    writeText(screen, "Course:      (");
    writeMarked(screen, changed("x"), [&] { writeNumber(screen, ship.x); });
    writeText(screen, ",");
    writeMarked(screen, changed("y"), [&] { writeNumber(screen, ship.y); });
    writeText(screen, ") - (");
    // The offsets are relative to the ship: x 2990 with an offset of 50 is shown as 3040.
    writeMarked(screen, changed("destinationX"),
                [&] { writeNumber(screen, std::int32_t{ship.x} + ship.destinationDx); });
    writeText(screen, ",");
    writeMarked(screen, changed("destinationY"),
                [&] { writeNumber(screen, std::int32_t{ship.y} + ship.destinationDy); });
    writeText(screen, ")");
    writeLine(screen);
  }

  writeText(screen, "Speed:       Warp ");
  writeMarked(screen, changed("warp"), [&] { writeNumber(screen, ship.warp); });
  writeLine(screen);
}

void writeCargoLine(TextScreen& screen, std::uint16_t amount, const char* unit, bool marked) {
  // Five places hold the largest 16-bit amount, 65535, so the units line up.
  writeMarked(screen, marked, [&] { writeNumber(screen, amount, 5); });
  writeText(screen, unit);
  writeLine(screen);
}

void writeCargoColumn(TextScreen& screen, const ShipRecord& ship, const RecordChanges& changes) {
  const auto line = [&](std::uint16_t amount, const char* unit, std::string_view field) {
    writeCargoLine(screen, amount, unit, hasChanged(changes, field));
  };
  // The widest line takes 5 + 14 of the 21 columns, and the heading with at most eight lines fits
  // the 12 rows, so nothing wraps or scrolls.
  setWindow(screen, 60, 13, 80, 24);
  writeText(screen, "Cargo:");
  writeLine(screen);
  line(ship.neutronium, " kt Neutronium", "neutronium");
  line(ship.tritanium, " kt Tritanium", "tritanium");
  line(ship.duranium, " kt Duranium", "duranium");
  line(ship.molybdenum, " kt Molybdenum", "molybdenum");
  line(ship.supplies, " kt Supplies", "supplies");
  line(ship.clans, " Clans", "clans");
  line(ship.mc, " MC", "mc");
  // One field counts either kind of ammunition. Without bays and launchers it gets no line, even
  // if it is not 0.
  if (ship.fighterBays > 0) {
    line(ship.ammunition, " Fighter", "ammunition");
  } else if (ship.launcherCount > 0) {
    line(ship.ammunition, " Torpedos", "ammunition");
  }
  // Back to the wide window: fillInLocations counts its cursor position from this corner, so
  // window row 9 is screen row 21.
  setWindow(screen, 3, 13, 80, 24);
}

// Each search starts only while no key is waiting; a key that comes during the first
// leaves the destination's placeholder for the browse loop to answer at once.
void fillInLocations(const ViewContext& view, const ShipRecord& ship, const KeyWaiting& keyWaiting,
                     const RecordChanges& changes) {
  TextScreen& screen = view.screen;
  moveCursor(screen, 1, 9);
  if (keyWaiting()) return;
  // The search is finished before anything is written, so the placeholder stands until the answer
  // is there.
  const BoundedText here = locationText(view.reference, ship.x, ship.y);
  writeText(screen, "Location:    ");
  writeMarked(screen, hasChanged(changes, "location"), [&] { writeText(screen, here); });
  writeLine(screen);
  if (keyWaiting()) return;
  const BoundedText there = locationText(view.reference, std::int32_t{ship.x} + ship.destinationDx,
                                         std::int32_t{ship.y} + ship.destinationDy);
  writeText(screen, "Destination: ");
  writeMarked(screen, hasChanged(changes, "destinationLocation"),
              [&] { writeText(screen, there); });
  writeLine(screen);
}

}  // namespace

void showShipView(const ViewContext& view, std::uint16_t recordNumber,
                  const KeyWaiting& keyWaiting) {
  const ResultData& result = view.result;
  const ShipRecord* found = entryOrNull(result.shipRecords, recordNumber);
  // The count says which records the turn has, the lookup whether the table has an entry; failing
  // either draws nothing. Number 0 is refused here, so recordNumber - 1u below cannot wrap.
  if (!hasRecord(recordNumber, result.shipCount) || found == nullptr) return;
  const ShipRecord& ship = *found;
  TextScreen& screen = view.screen;

  const RecordChanges changes = changesOf(view, shipChanges, recordNumber - 1u);
  writeNewRecordMark(screen, changes);
  writeRecordName(screen, trimName(fieldText(ship.name)), hasChanged(changes, "name"));
  writeLeftColumn(screen, view.reference, ship, view.settings.useXyplan, changes);
  writeCargoColumn(screen, ship, changes);
  writePointValues(screen, shipPointScore(view.reference, ship),
                   shipUsedPoints(view.reference, ship), hasChanged(changes, "shipPointScore"),
                   hasChanged(changes, "shipUsedPoints"));

  // The same setting made writeLeftColumn leave the placeholders; the two tests have to stay
  // alike, or coordinates would be written over.
  if (view.settings.useXyplan) fillInLocations(view, ship, keyWaiting, changes);
}

}  // namespace quellmar
