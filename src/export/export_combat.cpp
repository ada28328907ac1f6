// Combat recordings: both sides with what they are, whose they are and what they
// carry; of a stale recording only that it is stale.
#include <string>

#include "data/reference_lookup.hpp"
#include "export/export_sections.hpp"

namespace quellmar {

namespace {

// What the combat page makes of one side.
struct SideReading {
  std::string_view kind;
  std::optional<std::string> ownerAdjective;
  std::optional<std::string> beamName;
  std::optional<std::string> torpedoName;
  std::optional<std::int64_t> fighters;
  std::optional<std::int64_t> torpedoes;
};

SideReading readSide(const ExportContext& turn, const CombatRecord& combat, std::size_t s) {
  const ReferenceData& ref = turn.reference;
  const CombatSide& side = combat.sides[s];
  SideReading reading;
  reading.kind = combat.isPlanet[s] != 0 ? "planet" : "starship";
  reading.ownerAdjective = nameOrNull(findRaceAdjective(ref, side.owner));
  reading.beamName = entryName(side.beamCount != 0 ? findBeam(ref, side.beamType) : nullptr);
  // Bays take precedence: a side with bays carries fighters, whatever tubes it has.
  const bool carrier = side.fighterBays != 0;
  const bool torpedoes = !carrier && side.launcherCount != 0;
  reading.torpedoName = entryName(torpedoes ? findTorpedo(ref, side.torpedoType) : nullptr);
  if (carrier) reading.fighters = side.ammunition;
  if (torpedoes) reading.torpedoes = side.ammunition;
  return reading;
}

// The side's own fields, then its half of each pair the record holds by side, in
// list order; then what the combat page makes of them.
void writeSide(JsonSink& sink, const ExportContext& turn, const CombatRecord& combat,
               std::size_t s) {
  openObject(sink, {});
  visitFields(combat, [&](const FieldView& field) {
    if (field.group != nullptr) {
      if (field.element == s) putField(sink, field);
    } else if (field.info->type == FieldType::words) {
      putNumber(sink, field.info->name, field.value.numbers[s]);
    }
  });
  const SideReading reading = readSide(turn, combat, s);
  putText(sink, "kind", reading.kind);
  putText(sink, "ownerAdjective", reading.ownerAdjective);
  putText(sink, "beamName", reading.beamName);
  putText(sink, "torpedoName", reading.torpedoName);
  putNumber(sink, "fighters", reading.fighters);
  putNumber(sink, "torpedoes", reading.torpedoes);
  closeObject(sink);
}

// The record's own numbers (its seed); null for a stale recording, of which nothing
// else means anything. Its pairs and sides belong to the sides.
template <typename Sink>
void writeRecordNumbers(Sink& sink, const CombatRecord& combat) {
  visitFields(combat, [&](const FieldView& field) {
    if (field.group != nullptr || field.info->type != FieldType::word) return;
    if (staleBattle(combat)) {
      putNull(sink, field.info->name);
    } else {
      putField(sink, field);
    }
  });
}

}  // namespace

void writeCombat(JsonSink& sink, const ExportContext& turn, const CombatRecord& combat) {
  openObject(sink, {});
  putFlag(sink, "stale", staleBattle(combat));
  writeRecordNumbers(sink, combat);
  if (staleBattle(combat)) {
    putNull(sink, "sides");
  } else {
    openList(sink, "sides");
    writeSide(sink, turn, combat, 0);
    writeSide(sink, turn, combat, 1);
    closeList(sink);
  }
  closeObject(sink);
}

template <typename Sink>
void writeCombatRow(Sink& sink, const ExportContext& turn, const CombatRecord& combat,
                    std::size_t number) {
  openObject(sink, {});
  putNumber(sink, "number", static_cast<std::int64_t>(number));
  putFlag(sink, "stale", staleBattle(combat));
  writeRecordNumbers(sink, combat);
  const bool stale = staleBattle(combat);
  for (std::size_t s = 0; s < 2; ++s) {
    const std::string side = "side" + std::to_string(s + 1);
    const CombatSide& raw = combat.sides[s];
    const SideReading reading = readSide(turn, combat, s);
    const auto number16 = [&](std::uint16_t value) {
      return stale ? std::nullopt : std::optional<std::int64_t>(value);
    };
    const auto text = [&](std::optional<std::string> value) {
      return stale ? std::nullopt : std::move(value);
    };
    putText(sink, side + "Name", text(trimmedText(raw.name)));
    putNumber(sink, side + "Owner", number16(raw.owner));
    putText(sink, side + "OwnerAdjective", text(reading.ownerAdjective));
    putText(sink, side + "Kind", text(std::string(reading.kind)));
    putNumber(sink, side + "BeamCount", number16(raw.beamCount));
    putText(sink, side + "BeamName", text(reading.beamName));
    putNumber(sink, side + "FighterBays", number16(raw.fighterBays));
    putNumber(sink, side + "Fighters", stale ? std::nullopt : reading.fighters);
    putNumber(sink, side + "LauncherCount", number16(raw.launcherCount));
    putText(sink, side + "TorpedoName", text(reading.torpedoName));
    putNumber(sink, side + "Torpedoes", stale ? std::nullopt : reading.torpedoes);
  }
  closeObject(sink);
}

template void writeCombatRow(CsvSink&, const ExportContext&, const CombatRecord&, std::size_t);
template void writeCombatRow(RowSink&, const ExportContext&, const CombatRecord&, std::size_t);

}  // namespace quellmar
