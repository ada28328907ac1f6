// The Starbases page: one own base, its defense, fighters and damage on the left,
// its tech levels from screen column 40, and the key hint for its storage page.
#include "rules/text.hpp"
#include "views/view_text.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

void writeLeftColumn(TextScreen& screen, const ReferenceData& ref, const StarbaseRecord& base) {
  writeText(screen, "ID:            ");
  writeNumber(screen, base.planetId);
  writeLine(screen);
  writeText(screen, "Owner:         ");
  writeText(screen, raceName(ref, base.owner));
  writeLine(screen);
  writeLine(screen);
  writeText(screen, "Defense: ");
  writeNumber(screen, base.defense, 3);
  writeText(screen, " (200)");
  writeLine(screen);
  writeText(screen, "Fighter: ");
  writeNumber(screen, base.fighters, 3);
  writeText(screen, " ( 60)");
  writeLine(screen);
  writeLine(screen);
  writeText(screen, "Damage: ");
  if (base.damage > 0) setForeground(screen, colour::red);
  writeNumber(screen, base.damage);
  writeText(screen, " %");
  writeLine(screen);
  setForeground(screen, colour::green);
}

void writeTechLevels(TextScreen& screen, const StarbaseRecord& base) {
  setWindow(screen, 40, 13, 78, 24);
  writeText(screen, "Tech Level:");
  writeLine(screen);
  const std::pair<const char*, std::uint16_t> levels[] = {
      {"  Hulls:        ", base.hullTech},
      {"  Engines:      ", base.engineTech},
      {"  Beam Weapons: ", base.beamTech},
      {"  Torpedos:     ", base.torpedoTech},
  };
  for (const auto& [label, level] : levels) {
    writeText(screen, label);
    writeNumber(screen, level, 2);
    writeLine(screen);
  }
}

}  // namespace

void showStarbaseView(const ViewContext& view, std::uint16_t recordNumber) {
  const ResultData& result = view.result;
  TextScreen& screen = view.screen;
  if (!hasRecord(recordNumber, result.starbaseCount) || recordNumber > starbaseCapacity) {
    return;
  }
  const StarbaseRecord& base = result.starbaseRecords[recordNumber - 1];
  writeRecordName(screen, planetNameOrMarker(view.reference, base.planetId));
  writeLeftColumn(screen, view.reference, base);
  writeTechLevels(screen, base);
  putText(screen, "[S]", 66, 23, colour::white, colour::black);
  putText(screen, "(Storage)", 70, 23, colour::green, colour::black);
  setWindow(screen, 3, 13, 78, 24);
}

}  // namespace quellmar
