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

void writeLeftColumn(TextScreen& screen, const ReferenceData& ref, const ShipRecord& ship,
                     bool useXyplan) {
  writeText(screen, "ID:            ");
  writeNumber(screen, ship.id);
  writeLine(screen);

  writeText(screen, "Hull:          ");
  writeText(screen, hullName(ref, ship.hullType));
  writeLine(screen);

  writeText(screen, "Friendly Code: ");
  writeText(screen, fieldText(ship.friendlyCode));
  writeText(screen, "     Mission: ");
  writeText(screen, missionText(ship.mission, ship.interceptTarget, ship.towTarget, ship.owner));
  writeLine(screen);
  writeLine(screen);

  writeText(screen, "Damage:           ");
  if (ship.damage > 0) setForeground(screen, colour::lightRed);
  writeNumber(screen, ship.damage);
  writeText(screen, " %");
  writeLine(screen);
  setForeground(screen, colour::green);

  if (ship.beamCount == 0) {
    writeText(screen, "Beam Weapons:     none");
  } else {
    writeText(screen, "Beam Weapons:     ");
    writeNumber(screen, ship.beamCount);
    writeText(screen, " ");
    writeText(screen, beamName(ref, ship.beamType));
  }
  writeLine(screen);

  if (ship.fighterBays > 0) {
    writeText(screen, "Fighter Bays:     ");
    writeNumber(screen, ship.fighterBays);
  } else if (ship.launcherCount > 0) {
    writeText(screen, "Torpedo Launcher: ");
    writeNumber(screen, ship.launcherCount);
    writeText(screen, " ");
    writeText(screen, torpedoName(ref, ship.torpedoType));
  } else {
    writeText(screen, "Torpedo Launcher: none");
  }
  writeLine(screen);
  writeLine(screen);

  if (useXyplan) {
    writeText(screen, "Location:    ...wait...");
    writeLine(screen);
    writeText(screen, "Destination: ...wait...");
    writeLine(screen);
  } else {
    // The destination is formed without wrapping and may lie off the chart.
    writeText(screen, "Course:      (");
    writeNumber(screen, ship.x);
    writeText(screen, ",");
    writeNumber(screen, ship.y);
    writeText(screen, ") - (");
    writeNumber(screen, std::int32_t{ship.x} + ship.destinationDx);
    writeText(screen, ",");
    writeNumber(screen, std::int32_t{ship.y} + ship.destinationDy);
    writeText(screen, ")");
    writeLine(screen);
  }

  writeText(screen, "Speed:       Warp ");
  writeNumber(screen, ship.warp);
  writeLine(screen);
}

void writeCargoLine(TextScreen& screen, std::uint16_t amount, const char* unit) {
  writeNumber(screen, amount, 5);
  writeText(screen, unit);
  writeLine(screen);
}

void writeCargoColumn(TextScreen& screen, const ShipRecord& ship) {
  setWindow(screen, 60, 13, 80, 24);
  writeText(screen, "Cargo:");
  writeLine(screen);
  writeCargoLine(screen, ship.neutronium, " kt Neutronium");
  writeCargoLine(screen, ship.tritanium, " kt Tritanium");
  writeCargoLine(screen, ship.duranium, " kt Duranium");
  writeCargoLine(screen, ship.molybdenum, " kt Molybdenum");
  writeCargoLine(screen, ship.supplies, " kt Supplies");
  writeCargoLine(screen, ship.clans, " Clans");
  writeCargoLine(screen, ship.mc, " MC");
  if (ship.fighterBays > 0) {
    writeCargoLine(screen, ship.ammunition, " Fighter");
  } else if (ship.launcherCount > 0) {
    writeCargoLine(screen, ship.ammunition, " Torpedos");
  }
  setWindow(screen, 3, 13, 80, 24);
}

// Each search starts only while no key is waiting; a key that comes during the first
// leaves the destination's placeholder for the browse loop to answer at once.
void fillInLocations(const ViewContext& view, const ShipRecord& ship,
                     const KeyWaiting& keyWaiting) {
  TextScreen& screen = view.screen;
  moveCursor(screen, 1, 9);
  if (keyWaiting()) return;
  const BoundedText here = locationText(view.reference, ship.x, ship.y);
  writeText(screen, "Location:    ");
  writeText(screen, here);
  writeLine(screen);
  if (keyWaiting()) return;
  const BoundedText there = locationText(view.reference, std::int32_t{ship.x} + ship.destinationDx,
                                         std::int32_t{ship.y} + ship.destinationDy);
  writeText(screen, "Destination: ");
  writeText(screen, there);
  writeLine(screen);
}

}  // namespace

void showShipView(const ViewContext& view, std::uint16_t recordNumber,
                  const KeyWaiting& keyWaiting) {
  const ResultData& result = view.result;
  const ShipRecord* found = entryOrNull(result.shipRecords, recordNumber);
  if (!hasRecord(recordNumber, result.shipCount) || found == nullptr) return;
  const ShipRecord& ship = *found;
  TextScreen& screen = view.screen;

  writeRecordName(screen, trimName(fieldText(ship.name)));
  writeLeftColumn(screen, view.reference, ship, view.settings.useXyplan);
  writeCargoColumn(screen, ship);
  writePointValues(screen, shipPointScore(view.reference, ship),
                   shipUsedPoints(view.reference, ship));

  if (view.settings.useXyplan) fillInLocations(view, ship, keyWaiting);
}

}  // namespace quellmar
