// The score table of all races and the player's own point totals.
#include "export/export_sections.hpp"

namespace quellmar {

Json scoresJson(const ExportContext& turn) {
  const TurnInfo& info = turn.result.turnInfo;
  Json races = Json::array();
  for (std::uint32_t race = 1; race <= info.scores.size(); ++race) {
    const ScoreEntry& row = info.scores[race - 1];
    Json json;
    json["race"] = race;
    json["name"] = raceNameText(turn.reference, race);
    json["isPlayer"] = race == info.player;
    json["planets"] = row.planets;
    json["bases"] = row.bases;
    json["warships"] = row.warships;
    json["freighters"] = row.freighters;
    races.push_back(std::move(json));
  }
  Json json;
  json["races"] = std::move(races);
  return json;
}

}  // namespace quellmar
