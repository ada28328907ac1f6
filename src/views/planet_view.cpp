// The Planets page: one own planet, its population, structures against their
// maxima and climate on the left, its resources and starbase on the right from
// screen column 52, its point values on the bottom row.
#include <cstdint>
#include <string>
#include <vector>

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

// A number right-aligned in `width`, as writeNumber writes it.
std::string numberField(std::int64_t number, std::size_t width) {
  std::string digits = std::to_string(number);
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

struct ColumnLine {
  std::string text;
  bool base = false;        // a "Starbase !!" line, light green
  bool mayGiveWay = false;  // an empty line that goes when the rows run short
};

constexpr int columnWidth = 29;  // screen columns 52 to 80
constexpr int columnRows = 12;

// The rows a line takes with its line end: a line that fills the width moves the
// cursor to the next row before its line end does (an amount of seven digits or
// more).
int rowsOf(const ColumnLine& line) {
  return static_cast<int>(line.text.size()) / columnWidth + 1;
}

// The resources, supplies and money, then one line per base at this planet (at
// most three). When wrapped amounts leave too few rows, the empty lines give way
// first, then bases beyond the first; nothing is ever written past the bottom
// row, so the window never scrolls the resources away.
std::vector<ColumnLine> rightColumnLines(const ResultData& result, const PlanetRecord& planet) {
  struct Resource {
    std::int32_t amount;
    std::int32_t plus;
    const char* name;
  };
  const Resource resources[] = {
      {planet.neutronium, planet.neutroniumPlus, " kt Neutronium"},
      {planet.tritanium, planet.tritaniumPlus, " kt Tritanium"},
      {planet.duranium, planet.duraniumPlus, " kt Duranium"},
      {planet.molybdenum, planet.molybdenumPlus, " kt Molybdenum"},
  };
  std::vector<ColumnLine> lines = {{"Resources:"}};
  for (const Resource& r : resources)
    lines.push_back({numberField(r.amount, 5) + " + " + numberField(r.plus, 5) + r.name});
  lines.push_back({"", false, true});
  lines.push_back({"Supplies: " + numberField(planet.supplies, 4) + " kt"});
  lines.push_back({"Money: " + numberField(planet.money, 7) + " MC"});
  lines.push_back({"", false, true});
  constexpr std::size_t mostBases = 3;
  std::size_t bases = 0;
  for (std::size_t n = 0; n < result.starbaseCount && n < starbaseCapacity; ++n) {
    if (result.starbaseRecords[n].planetId == planet.planetId && bases < mostBases) {
      lines.push_back({"Starbase !!", true});
      ++bases;
    }
  }
  // An empty last line shows nothing and would only need a row of its own.
  if (lines.back().mayGiveWay) lines.pop_back();

  int rows = 0;
  for (const ColumnLine& line : lines) rows += rowsOf(line);
  for (auto it = lines.end(); rows > columnRows && it != lines.begin();) {
    --it;
    if (!it->mayGiveWay) continue;
    rows -= rowsOf(*it);
    it = lines.erase(it);
  }
  // The resources and one base line take 11 rows at the most.
  while (rows > columnRows && bases > 1) {
    lines.pop_back();
    --bases;
    --rows;
  }
  return lines;
}

void writeRightColumn(TextScreen& screen, const ResultData& result, const PlanetRecord& planet) {
  setWindow(screen, 52, 13, 80, 24);
  const std::vector<ColumnLine> lines = rightColumnLines(result, planet);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].base) setForeground(screen, colour::lightGreen);
    writeText(screen, lines[i].text);
    // No line end after the last line: on the bottom row it would scroll.
    if (i + 1 < lines.size()) writeLine(screen);
  }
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
