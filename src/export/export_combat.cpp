// Combat recordings: both sides with what they are, whose they are and what they
// carry; of a stale recording only that it is stale.
#include "data/reference_lookup.hpp"
#include "export/export_sections.hpp"

namespace quellmar {

namespace {

void writeSide(JsonSink& sink, const ExportContext& turn, const CombatRecord& combat,
               std::size_t s) {
  const ReferenceData& ref = turn.reference;
  const CombatSide& side = combat.sides[s];
  openObject(sink, {});
  putText(sink, "name", trimmedText(side.name));
  putNumber(sink, "isPlanet", combat.isPlanet[s]);
  putText(sink, "kind", combat.isPlanet[s] != 0 ? "planet" : "starship");
  putNumber(sink, "owner", side.owner);
  putText(sink, "ownerAdjective", nameOrNull(findRaceAdjective(ref, side.owner)));
  putNumber(sink, "crew", side.crew);
  putNumber(sink, "combatMass", combat.combatMass[s]);
  putNumber(sink, "shieldPower", combat.shieldPower[s]);
  putNumber(sink, "damage", side.damage);
  putNumber(sink, "beamType", side.beamType);
  putNumber(sink, "beamCount", side.beamCount);
  putText(sink, "beamName",
          entryName(side.beamCount != 0 ? findBeam(ref, side.beamType) : nullptr));
  putNumber(sink, "fighterBays", side.fighterBays);
  putNumber(sink, "torpedoType", side.torpedoType);
  putNumber(sink, "launcherCount", side.launcherCount);
  putNumber(sink, "ammunition", side.ammunition);
  // Bays take precedence: a side with bays carries fighters, whatever tubes it has.
  const bool carrier = side.fighterBays != 0;
  const bool torpedoes = !carrier && side.launcherCount != 0;
  putText(sink, "torpedoName", entryName(torpedoes ? findTorpedo(ref, side.torpedoType) : nullptr));
  putNumber(sink, "fighters",
            carrier ? std::optional<std::int64_t>(side.ammunition) : std::nullopt);
  putNumber(sink, "torpedoes",
            torpedoes ? std::optional<std::int64_t>(side.ammunition) : std::nullopt);
  closeObject(sink);
}

}  // namespace

void writeCombat(JsonSink& sink, const ExportContext& turn, const CombatRecord& combat) {
  openObject(sink, {});
  putFlag(sink, "stale", staleBattle(combat));
  if (staleBattle(combat)) {
    // Nothing else of a stale recording means anything; the viewer reads no more.
    putNull(sink, "randomSeed");
    putNull(sink, "sides");
  } else {
    putNumber(sink, "randomSeed", combat.randomSeed);
    openList(sink, "sides");
    writeSide(sink, turn, combat, 0);
    writeSide(sink, turn, combat, 1);
    closeList(sink);
  }
  closeObject(sink);
}

}  // namespace quellmar
