// Combat recordings: both sides with what they are, whose they are and what they
// carry; of a stale recording only that it is stale.
#include "data/reference_lookup.hpp"
#include "export/export_sections.hpp"

namespace quellmar {

namespace {

Json sideJson(const ExportContext& turn, const CombatRecord& combat, std::size_t s) {
  const ReferenceData& ref = turn.reference;
  const CombatSide& side = combat.sides[s];
  Json json;
  json["name"] = trimmedText(side.name);
  json["isPlanet"] = combat.isPlanet[s];
  json["kind"] = combat.isPlanet[s] != 0 ? "planet" : "starship";
  json["owner"] = side.owner;
  json["ownerAdjective"] = nameOrNull(findRaceAdjective(ref, side.owner));
  json["crew"] = side.crew;
  json["combatMass"] = combat.combatMass[s];
  json["shieldPower"] = combat.shieldPower[s];
  json["damage"] = side.damage;
  json["beamType"] = side.beamType;
  json["beamCount"] = side.beamCount;
  json["beamName"] = entryName(side.beamCount != 0 ? findBeam(ref, side.beamType) : nullptr);
  json["fighterBays"] = side.fighterBays;
  json["torpedoType"] = side.torpedoType;
  json["launcherCount"] = side.launcherCount;
  json["ammunition"] = side.ammunition;
  // Bays take precedence: a side with bays carries fighters, whatever tubes it has.
  const bool carrier = side.fighterBays != 0;
  const bool torpedoes = !carrier && side.launcherCount != 0;
  json["torpedoName"] = entryName(torpedoes ? findTorpedo(ref, side.torpedoType) : nullptr);
  json["fighters"] = carrier ? Json(side.ammunition) : Json(nullptr);
  json["torpedoes"] = torpedoes ? Json(side.ammunition) : Json(nullptr);
  return json;
}

}  // namespace

Json combatJson(const ExportContext& turn, const CombatRecord& combat) {
  Json json;
  json["stale"] = staleBattle(combat);
  if (staleBattle(combat)) {
    // Nothing else of a stale recording is meaningful; the viewer reads nothing more.
    json["randomSeed"] = nullptr;
    json["sides"] = nullptr;
    return json;
  }
  json["randomSeed"] = combat.randomSeed;
  json["sides"] = Json::array({sideJson(turn, combat, 0), sideJson(turn, combat, 1)});
  return json;
}

}  // namespace quellmar
