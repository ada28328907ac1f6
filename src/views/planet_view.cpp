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

void writeOwnerLines(TextScreen& screen, const ReferenceData& ref, const PlanetRecord& planet,
                     const RecordChanges& changes) {
  writeText(screen, "ID:            ");
  writeNumber(screen, planet.planetId);
  writeLine(screen);
  writeText(screen, "Owner:         ");
  writeMarked(screen, hasChanged(changes, "owner"),
              [&] { writeText(screen, raceName(ref, planet.owner)); });
  writeLine(screen);
  writeText(screen, "Friendly Code: ");
  const bool alert = isAlertCode(planet.friendlyCode);
  // An alert code keeps its warning colour.
  if (alert) setForeground(screen, colour::red);
  writeMarked(screen, hasChanged(changes, "friendlyCode") && !alert,
              [&] { writeText(screen, fieldText(planet.friendlyCode)); });
  writeLine(screen);
  setForeground(screen, colour::green);
  writeLine(screen);
}

void writePopulationLines(TextScreen& screen, const PlanetRecord& planet,
                          const RecordChanges& changes) {
  const auto changed = [&](std::string_view field) { return hasChanged(changes, field); };
  const std::int16_t temperature = signedWord(planet.temperature);
  writeText(screen, "Temperatur:   ");
  writeMarked(screen, changed("temperature"), [&] { writeNumber(screen, planet.temperature, 3); });
  writeText(screen,
            " \xF8"
            "C, ");
  writeText(screen, climateName(planet.temperature));
  writeLine(screen);

  if (planet.owner == 0) {
    writeText(screen, "Colonists:     none");
  } else {
    writeText(screen, "Colonists: ");
    writeMarked(screen, changed("colonists"),
                [&] { writeNumber(screen, people(planet.colonists), 8); });
    writeText(screen, "(");
    writeChar(screen, colonistTrend(temperature, signedWord(planet.colonistTax),
                                    signedWord(planet.colonistHappiness)));
    writeText(screen, ")      Taxes:");
    writeMarked(screen, changed("colonistTax"),
                [&] { writeNumber(screen, planet.colonistTax, 4); });
    writeText(screen, "%, ");
    writeMarked(screen, changed("colonistHappiness"),
                [&] { writeText(screen, happinessName(signedWord(planet.colonistHappiness))); });
  }
  writeLine(screen);

  if (planet.nativeRace == 0) {
    writeText(screen, "Natives:       none");
  } else {
    writeText(screen, "Natives:   ");
    writeMarked(screen, changed("natives"),
                [&] { writeNumber(screen, people(planet.natives), 8); });
    writeText(screen, "(");
    writeChar(screen, nativeTrend(temperature, signedWord(planet.nativeTax),
                                  signedWord(planet.nativeHappiness)));
    writeText(screen, ") ");
    writeMarked(screen, changed("nativeRace"),
                [&] { writeText(screen, nativeRaceName(planet.nativeRace)); });
    writeMarked(screen, changed("nativeTax"), [&] { writeNumber(screen, planet.nativeTax, 4); });
    writeText(screen, "%, ");
    writeMarked(screen, changed("nativeHappiness"),
                [&] { writeText(screen, happinessName(signedWord(planet.nativeHappiness))); });
  }
  writeLine(screen);
  writeLine(screen);
}

struct Structure {
  const char* label;
  std::uint16_t count;
  std::uint16_t maximum;
  std::string_view countField;
  std::string_view maximumField;
};

// The three structure lines, then each count above its maximum again in light red.
// A changed count over its maximum stays light red.
void writeStructureLines(TextScreen& screen, const PlanetRecord& planet,
                         const RecordChanges& changes) {
  const Structure structures[] = {
      {"Mines:     ", planet.mines, maxMines(planet.colonists), "mines", "maxMines"},
      {"Factories: ", planet.factories, maxFactories(planet.colonists), "factories",
       "maxFactories"},
      {"Defense:   ", planet.defense, maxDefense(planet.colonists), "defense", "maxDefense"},
  };
  for (const Structure& s : structures) {
    writeText(screen, s.label);
    writeMarked(screen, hasChanged(changes, s.countField),
                [&] { writeNumber(screen, s.count, 3); });
    writeText(screen, " (");
    writeMarked(screen, hasChanged(changes, s.maximumField),
                [&] { writeNumber(screen, s.maximum, 3); });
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

// A part of a line drawn in the marked colours: changed since the older turn.
struct MarkedSpan {
  std::size_t start;
  std::size_t length;
};

struct ColumnLine {
  std::string text;
  bool base = false;        // a "Starbase !!" line, light green
  bool mayGiveWay = false;  // an empty line that goes when the rows run short
  std::vector<MarkedSpan> marks{};
};

// `text` at the line's end, marked as one span when `marked`.
void appendPart(ColumnLine& line, std::string_view text, bool marked) {
  if (marked) line.marks.push_back({line.text.size(), text.size()});
  line.text += text;
}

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
std::vector<ColumnLine> rightColumnLines(const ResultData& result, const PlanetRecord& planet,
                                         const RecordChanges& changes) {
  const auto changed = [&](std::string_view field) { return hasChanged(changes, field); };
  struct Resource {
    std::int32_t amount;
    std::int32_t plus;
    const char* name;
    std::string_view amountField;
    std::string_view plusField;
  };
  const Resource resources[] = {
      {planet.neutronium, planet.neutroniumPlus, " kt Neutronium", "neutronium", "neutroniumPlus"},
      {planet.tritanium, planet.tritaniumPlus, " kt Tritanium", "tritanium", "tritaniumPlus"},
      {planet.duranium, planet.duraniumPlus, " kt Duranium", "duranium", "duraniumPlus"},
      {planet.molybdenum, planet.molybdenumPlus, " kt Molybdenum", "molybdenum", "molybdenumPlus"},
  };
  std::vector<ColumnLine> lines = {{"Resources:"}};
  for (const Resource& r : resources) {
    ColumnLine& line = lines.emplace_back();
    appendPart(line, numberField(r.amount, 5), changed(r.amountField));
    appendPart(line, " + ", false);
    appendPart(line, numberField(r.plus, 5), changed(r.plusField));
    appendPart(line, r.name, false);
  }
  lines.push_back({"", false, true});
  ColumnLine& supplies = lines.emplace_back(ColumnLine{"Supplies: "});
  appendPart(supplies, numberField(planet.supplies, 4), changed("supplies"));
  appendPart(supplies, " kt", false);
  ColumnLine& money = lines.emplace_back(ColumnLine{"Money: "});
  appendPart(money, numberField(planet.money, 7), changed("money"));
  appendPart(money, " MC", false);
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

// A line's parts one after the other, so that it wraps as one text would.
void writeColumnLine(TextScreen& screen, const ColumnLine& line) {
  const std::string_view text = line.text;
  std::size_t at = 0;
  for (const MarkedSpan& mark : line.marks) {
    writeText(screen, text.substr(at, mark.start - at));
    writeMarked(screen, true, [&] { writeText(screen, text.substr(mark.start, mark.length)); });
    at = mark.start + mark.length;
  }
  writeText(screen, text.substr(at));
}

void writeRightColumn(TextScreen& screen, const ResultData& result, const PlanetRecord& planet,
                      const RecordChanges& changes) {
  setWindow(screen, 52, 13, 80, 24);
  const std::vector<ColumnLine> lines = rightColumnLines(result, planet, changes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].base) setForeground(screen, colour::lightGreen);
    writeColumnLine(screen, lines[i]);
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

  const RecordChanges changes = changesOf(view, planetChanges, recordNumber - 1u);
  writeNewRecordMark(screen, changes);
  writeRecordName(screen, planetNameOrMarker(view.reference, planet.planetId));
  writeOwnerLines(screen, view.reference, planet, changes);
  writePopulationLines(screen, planet, changes);
  writeStructureLines(screen, planet, changes);
  writeRightColumn(screen, result, planet, changes);
  writePointValues(screen, planetPointScore(planet), planetUsedPoints(planet),
                   hasChanged(changes, "planetPointScore"),
                   hasChanged(changes, "planetUsedPoints"));
}

}  // namespace quellmar
