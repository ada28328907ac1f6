// Own planets and starbases, with the starbase storage as lists of what is stocked.
#include "data/reference_lookup.hpp"
#include "export/export_sections.hpp"

namespace quellmar {

namespace {

// The stocked kinds of one storage array, {type, count, name}, in type order.
template <std::size_t N, typename Find>
Json storageList(const std::array<std::uint16_t, N>& storage, Find find) {
  Json list = Json::array();
  for (std::size_t i = 0; i < N; ++i) {
    if (storage[i] == 0) continue;
    const auto type = static_cast<std::uint32_t>(i + 1);
    Json entry;
    entry["type"] = type;
    entry["count"] = storage[i];
    entry["name"] = entryName(find(type));
    list.push_back(std::move(entry));
  }
  return list;
}

// Hull slots are the player's of the turn, not the base owner's.
Json hullStorageList(const ExportContext& turn, const StarbaseRecord& base) {
  const HullSlots* slots = findHullSlots(turn.reference, turn.result.turnInfo.player);
  Json list = Json::array();
  for (std::size_t i = 0; i < base.hullStorage.size(); ++i) {
    if (base.hullStorage[i] == 0) continue;
    Json entry;
    entry["slot"] = i + 1;
    entry["count"] = base.hullStorage[i];
    if (slots == nullptr) {
      entry["hullType"] = nullptr;
      entry["name"] = nullptr;
    } else {
      entry["hullType"] = (*slots)[i];
      entry["name"] = entryName(findHull(turn.reference, (*slots)[i]));
    }
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace

Json planetJson(const ExportContext& turn, const PlanetRecord& planet) {
  const ReferenceData& ref = turn.reference;
  Json json;
  json["owner"] = planet.owner;
  json["planetId"] = planet.planetId;
  json["friendlyCode"] = wholeText(planet.friendlyCode);
  json["mines"] = planet.mines;
  json["factories"] = planet.factories;
  json["defense"] = planet.defense;
  json["neutronium"] = planet.neutronium;
  json["tritanium"] = planet.tritanium;
  json["duranium"] = planet.duranium;
  json["molybdenum"] = planet.molybdenum;
  json["colonists"] = planet.colonists;
  json["supplies"] = planet.supplies;
  json["money"] = planet.money;
  json["neutroniumPlus"] = planet.neutroniumPlus;
  json["tritaniumPlus"] = planet.tritaniumPlus;
  json["duraniumPlus"] = planet.duraniumPlus;
  json["molybdenumPlus"] = planet.molybdenumPlus;
  json["colonistTax"] = planet.colonistTax;
  json["nativeTax"] = planet.nativeTax;
  json["colonistHappiness"] = planet.colonistHappiness;
  json["nativeHappiness"] = planet.nativeHappiness;
  json["natives"] = planet.natives;
  json["nativeRace"] = planet.nativeRace;
  json["temperature"] = planet.temperature;

  json["name"] = nameOrNull(findPlanetName(ref, planet.planetId));
  json["ownerName"] = raceNameText(ref, planet.owner);
  Json starbases = Json::array();
  for (std::size_t n = 1; n <= turn.result.starbaseCount; ++n) {
    if (turn.result.starbaseRecords[n - 1].planetId == planet.planetId) starbases.push_back(n);
  }
  json["starbases"] = std::move(starbases);
  return json;
}

Json starbaseJson(const ExportContext& turn, const StarbaseRecord& base) {
  const ReferenceData& ref = turn.reference;
  Json json;
  json["planetId"] = base.planetId;
  json["owner"] = base.owner;
  json["defense"] = base.defense;
  json["damage"] = base.damage;
  json["engineTech"] = base.engineTech;
  json["hullTech"] = base.hullTech;
  json["beamTech"] = base.beamTech;
  json["torpedoTech"] = base.torpedoTech;
  json["engineStorage"] = numberList(base.engineStorage);
  json["hullStorage"] = numberList(base.hullStorage);
  json["beamStorage"] = numberList(base.beamStorage);
  json["torpedoStorage"] = numberList(base.torpedoStorage);
  json["fighters"] = base.fighters;

  json["planetName"] = nameOrNull(findPlanetName(ref, base.planetId));
  json["ownerName"] = raceNameText(ref, base.owner);
  Json storage;
  storage["hulls"] = hullStorageList(turn, base);
  storage["engines"] =
      storageList(base.engineStorage, [&](std::uint32_t type) { return findEngine(ref, type); });
  storage["beams"] =
      storageList(base.beamStorage, [&](std::uint32_t type) { return findBeam(ref, type); });
  storage["launchers"] =
      storageList(base.torpedoStorage, [&](std::uint32_t type) { return findTorpedo(ref, type); });
  json["storage"] = std::move(storage);
  return json;
}

}  // namespace quellmar
