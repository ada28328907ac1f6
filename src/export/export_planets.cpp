// Own planets and starbases, with the starbase storage as lists of what is stocked.
#include "data/reference_lookup.hpp"
#include "export/export_sections.hpp"
#include "rules/planet_formulas.hpp"

namespace quellmar {

namespace {

// The stocked kinds of one storage array, {type, count, name}, in type order.
template <typename Sink, std::size_t N, typename Find>
void writeStorageList(Sink& sink, std::string_view key, const std::array<std::uint16_t, N>& storage,
                      Find find) {
  openList(sink, key);
  for (std::size_t i = 0; i < N; ++i) {
    if (storage[i] == 0) continue;
    const auto type = static_cast<std::uint32_t>(i + 1);
    openObject(sink, {});
    putNumber(sink, "type", type);
    putNumber(sink, "count", storage[i]);
    putText(sink, "name", entryName(find(type)));
    closeObject(sink);
  }
  closeList(sink);
}

// Hull slots are the player's of the turn, not the base owner's.
template <typename Sink>
void writeHullStorage(Sink& sink, const ExportContext& turn, const StarbaseRecord& base) {
  const HullSlots* slots = findHullSlots(turn.reference, turn.result.turnInfo.player);
  openList(sink, "hulls");
  for (std::size_t i = 0; i < base.hullStorage.size(); ++i) {
    if (base.hullStorage[i] == 0) continue;
    openObject(sink, {});
    putNumber(sink, "slot", static_cast<std::int64_t>(i + 1));
    putNumber(sink, "count", base.hullStorage[i]);
    if (slots == nullptr) {
      putNull(sink, "hullType");
      putNull(sink, "name");
    } else {
      putNumber(sink, "hullType", (*slots)[i]);
      putText(sink, "name", entryName(findHull(turn.reference, (*slots)[i])));
    }
    closeObject(sink);
  }
  closeList(sink);
}

// Trimmed; null for a text the table has no entry for.
std::optional<std::string> tableName(const BoundedText& name) {
  const BoundedText trimmed = trimName(name);
  if (trimmed.empty()) return std::nullopt;
  return utf8Text(trimmed);
}

// What the viewer shows beside the raw fields. Trends and happiness only where it
// shows them: colonists of an owned planet, natives where there are any.
template <typename Sink>
void writePlanetFormulas(Sink& sink, const PlanetRecord& planet) {
  const std::int16_t temperature = signedWord(planet.temperature);
  putText(sink, "climate", tableName(climateName(planet.temperature)));
  if (planet.owner != 0) {
    putText(sink, "colonistTrend",
            std::string(1, colonistTrend(temperature, signedWord(planet.colonistTax),
                                         signedWord(planet.colonistHappiness))));
    putText(sink, "colonistHappinessName",
            tableName(happinessName(signedWord(planet.colonistHappiness))));
  } else {
    putNull(sink, "colonistTrend");
    putNull(sink, "colonistHappinessName");
  }
  putText(sink, "nativeRaceName", tableName(nativeRaceName(planet.nativeRace)));
  if (planet.nativeRace != 0) {
    putText(sink, "nativeTrend",
            std::string(1, nativeTrend(temperature, signedWord(planet.nativeTax),
                                       signedWord(planet.nativeHappiness))));
    putText(sink, "nativeHappinessName",
            tableName(happinessName(signedWord(planet.nativeHappiness))));
  } else {
    putNull(sink, "nativeTrend");
    putNull(sink, "nativeHappinessName");
  }
}

}  // namespace

template <typename Sink>
void writePlanet(Sink& sink, const ExportContext& turn, const PlanetRecord& planet) {
  const ReferenceData& ref = turn.reference;
  openObject(sink, {});
  putListedFields(sink, planet);

  putText(sink, "name", nameOrNull(findPlanetName(ref, planet.planetId)));
  putText(sink, "ownerName", raceNameText(ref, planet.owner));
  writePlanetFormulas(sink, planet);
  putComputedFields(sink, planetComputedFields(), planet, computeContext(turn));
  // The record numbers of the bases at this planet, as the viewer finds them.
  std::vector<std::uint16_t> starbases;
  for (std::size_t n = 1; n <= turn.result.starbaseCount && n <= starbaseCapacity; ++n) {
    if (turn.result.starbaseRecords[n - 1].planetId == planet.planetId) {
      starbases.push_back(static_cast<std::uint16_t>(n));
    }
  }
  putNumbers(sink, "starbases", starbases.data(), starbases.size());
  // Its place on the star chart, to map the planets: null after "ignore", and for a
  // planet number the chart has no entry for.
  const StarChartEntry* place =
      turn.settings.useXyplan ? findStarChartEntry(ref, planet.planetId) : nullptr;
  putNumber(sink, "x", place != nullptr ? std::optional<std::int64_t>(place->x) : std::nullopt);
  putNumber(sink, "y", place != nullptr ? std::optional<std::int64_t>(place->y) : std::nullopt);
  closeObject(sink);
}

template <typename Sink>
void writeStarbase(Sink& sink, const ExportContext& turn, const StarbaseRecord& base) {
  const ReferenceData& ref = turn.reference;
  openObject(sink, {});
  putListedFields(sink, base);

  putText(sink, "planetName", nameOrNull(findPlanetName(ref, base.planetId)));
  putText(sink, "ownerName", raceNameText(ref, base.owner));
  openObject(sink, "storage");
  writeHullStorage(sink, turn, base);
  writeStorageList(sink, "engines", base.engineStorage,
                   [&](std::uint32_t type) { return findEngine(ref, type); });
  writeStorageList(sink, "beams", base.beamStorage,
                   [&](std::uint32_t type) { return findBeam(ref, type); });
  writeStorageList(sink, "launchers", base.torpedoStorage,
                   [&](std::uint32_t type) { return findTorpedo(ref, type); });
  closeObject(sink);
  closeObject(sink);
}

template void writePlanet(JsonSink&, const ExportContext&, const PlanetRecord&);
template void writePlanet(CsvSink&, const ExportContext&, const PlanetRecord&);
template void writeStarbase(JsonSink&, const ExportContext&, const StarbaseRecord&);
template void writeStarbase(CsvSink&, const ExportContext&, const StarbaseRecord&);
template void writePlanet(RowSink&, const ExportContext&, const PlanetRecord&);
template void writeStarbase(RowSink&, const ExportContext&, const StarbaseRecord&);

}  // namespace quellmar
