// The Planets page: one own planet, its population, structures against their
// maxima and climate on the left, its resources and starbase on the right from
// screen column 52, its point values on the bottom row.
#include <cstdint>

#include "rules/planet_formulas.hpp"
#include "rules/text.hpp"
#include "views/view_text.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

// Shown times 100; 64 bits keep any clan count exact.
std::int64_t people(std::int32_t clans) {
  return std::int64_t{clans} * 100;
}

void writeOwnerLines(TextScreen& screen, const ReferenceData& ref, const PlanetRecord& planet) {
  writeText(screen, "ID:            ");
  writeNumber(screen, planet.planetId);
  writeLine(screen);
  writeText(screen, "Owner:         ");
  writeText(screen, raceName(ref, planet.owner));
  writeLine(screen);
  writeText(screen, "Friendly Code: ");
  const bool alert = isAlertCode(planet.friendlyCode);
  if (alert) setForeground(screen, colour::red);
  writeText(screen, fieldText(planet.friendlyCode));
  writeLine(screen);
  setForeground(screen, colour::green);
  writeLine(screen);
}

void writePopulationLines(TextScreen& screen, const PlanetRecord& planet) {
  const std::int16_t temperature = signedWord(planet.temperature);
  writeText(screen, "Temperatur:   ");
  writeNumber(screen, planet.temperature, 3);
  writeText(screen,
            " \xF8"
            "C, ");
  writeText(screen, climateName(planet.temperature));
  writeLine(screen);

  if (planet.owner == 0) {
    writeText(screen, "Colonists:     none");
  } else {
    writeText(screen, "Colonists: ");
    writeNumber(screen, people(planet.colonists), 8);
    writeText(screen, "(");
    writeChar(screen, colonistTrend(temperature, signedWord(planet.colonistTax),
                                    signedWord(planet.colonistHappiness)));
    writeText(screen, ")      Taxes:");
    writeNumber(screen, planet.colonistTax, 4);
    writeText(screen, "%, ");
    writeText(screen, happinessName(signedWord(planet.colonistHappiness)));
  }
  writeLine(screen);

  if (planet.nativeRace == 0) {
    writeText(screen, "Natives:       none");
  } else {
    writeText(screen, "Natives:   ");
    writeNumber(screen, people(planet.natives), 8);
    writeText(screen, "(");
    writeChar(screen, nativeTrend(temperature, signedWord(planet.nativeTax),
                                  signedWord(planet.nativeHappiness)));
    writeText(screen, ") ");
    writeText(screen, nativeRaceName(planet.nativeRace));
    writeNumber(screen, planet.nativeTax, 4);
    writeText(screen, "%, ");
    writeText(screen, happinessName(signedWord(planet.nativeHappiness)));
  }
  writeLine(screen);
  writeLine(screen);
}

struct Structure {
  const char* label;
  std::uint16_t count;
  std::uint16_t maximum;
};

// The three structure lines, then each count above its maximum again in light red.
void writeStructureLines(TextScreen& screen, const PlanetRecord& planet) {
  const Structure structures[] = {
      {"Mines:     ", planet.mines, maxMines(planet.colonists)},
      {"Factories: ", planet.factories, maxFactories(planet.colonists)},
      {"Defense:   ", planet.defense, maxDefense(planet.colonists)},
  };
  for (const Structure& s : structures) {
    writeText(screen, s.label);
    writeNumber(screen, s.count, 3);
    writeText(screen, " (");
    writeNumber(screen, s.maximum, 3);
    writeText(screen, ")");
    writeLine(screen);
  }
  setForeground(screen, colour::lightRed);
  int row = cursorRow(screen) - 3;
  for (const Structure& s : structures) {
    moveCursor(screen, 12, row++);
    if (s.count > s.maximum) writeNumber(screen, s.count, 3);
  }
  setForeground(screen, colour::green);
}

struct Resource {
  std::int32_t amount;
  std::int32_t plus;
  const char* name;
};

void writeRightColumn(TextScreen& screen, const ResultData& result, const PlanetRecord& planet) {
  setWindow(screen, 52, 13, 80, 24);
  writeText(screen, "Resources:");
  writeLine(screen);
  const Resource resources[] = {
      {planet.neutronium, planet.neutroniumPlus, " kt Neutronium"},
      {planet.tritanium, planet.tritaniumPlus, " kt Tritanium"},
      {planet.duranium, planet.duraniumPlus, " kt Duranium"},
      {planet.molybdenum, planet.molybdenumPlus, " kt Molybdenum"},
  };
  for (const Resource& r : resources) {
    writeNumber(screen, r.amount, 5);
    writeText(screen, " + ");
    writeNumber(screen, r.plus, 5);
    writeText(screen, r.name);
    writeLine(screen);
  }
  writeLine(screen);
  writeText(screen, "Supplies: ");
  writeNumber(screen, planet.supplies, 4);
  writeText(screen, " kt");
  writeLine(screen);
  writeText(screen, "Money: ");
  writeNumber(screen, planet.money, 7);
  writeText(screen, " MC");
  writeLine(screen);
  writeLine(screen);

  // One line per base at this planet, on rows 10 to 12 only: a line end on the
  // bottom row would scroll the resources away.
  setForeground(screen, colour::lightGreen);
  bool first = true;
  for (std::size_t n = 0; n < result.starbaseCount && n < starbaseCapacity; ++n) {
    if (result.starbaseRecords[n].planetId != planet.planetId) continue;
    if (!first) {
      if (cursorRow(screen) >= 12) break;
      writeLine(screen);
    }
    writeText(screen, "Starbase !!");
    first = false;
  }
  if (!first && cursorRow(screen) < 12) writeLine(screen);
  setForeground(screen, colour::green);
  setWindow(screen, 3, 13, 80, 24);
}

}  // namespace

void showPlanetView(const ViewContext& view, std::uint16_t recordNumber) {
  const ResultData& result = view.result;
  TextScreen& screen = view.screen;
  if (!hasRecord(recordNumber, result.planetCount) || recordNumber > planetCapacity) return;
  const PlanetRecord& planet = result.planetRecords[recordNumber - 1];

  writeRecordName(screen, planetNameOrMarker(view.reference, planet.planetId));
  writeOwnerLines(screen, view.reference, planet);
  writePopulationLines(screen, planet);
  writeStructureLines(screen, planet);
  writeRightColumn(screen, result, planet);
  writePointValues(screen, planetPointScore(planet), planetUsedPoints(planet));
}

}  // namespace quellmar
