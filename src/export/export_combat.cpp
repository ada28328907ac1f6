// Combat recordings: both sides with what they are, whose they are and what they
// carry; of a stale recording only that it is stale.
#include "data/reference_lookup.hpp"
#include "export/export_sections.hpp"

namespace quellmar {

namespace {

// The side's own fields, then its half of each pair the record holds by side, in
// list order; then what the combat page makes of them.
void writeSide(JsonSink& sink, const ExportContext& turn, const CombatRecord& combat,
               std::size_t s) {
  const ReferenceData& ref = turn.reference;
  const CombatSide& side = combat.sides[s];
  openObject(sink, {});
  visitFields(combat, [&](const FieldView& field) {
    if (field.group != nullptr) {
      if (field.element == s) putField(sink, field);
    } else if (field.info->type == FieldType::words) {
      putNumber(sink, field.info->name, field.value.numbers[s]);
    }
  });
  putText(sink, "kind", combat.isPlanet[s] != 0 ? "planet" : "starship");
  putText(sink, "ownerAdjective", nameOrNull(findRaceAdjective(ref, side.owner)));
  putText(sink, "beamName",
          entryName(side.beamCount != 0 ? findBeam(ref, side.beamType) : nullptr));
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
    visitFields(combat, [&](const FieldView& field) {
      if (field.group == nullptr && field.info->type == FieldType::word)
        putNull(sink, field.info->name);
    });
    putNull(sink, "sides");
  } else {
    // The record's own numbers; its pairs and sides go into the sides below.
    visitFields(combat, [&](const FieldView& field) {
      if (field.group == nullptr && field.info->type == FieldType::word) putField(sink, field);
    });
    openList(sink, "sides");
    writeSide(sink, turn, combat, 0);
    writeSide(sink, turn, combat, 1);
    closeList(sink);
  }
  closeObject(sink);
}

}  // namespace quellmar
