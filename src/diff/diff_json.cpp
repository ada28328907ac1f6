// The comparison as one JSON document: the two turns, then per section the new,
// gone and changed records, each change {"field", "old", "new"} with the export's
// field names and value types.
#include <nlohmann/json.hpp>

#include "diff/diff_output.hpp"

namespace quellmar {

namespace {

using Json = nlohmann::ordered_json;

struct JsonOf {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(std::int64_t number) const { return number; }
  Json operator()(bool flag) const { return flag; }
  Json operator()(const std::string& text) const { return text; }
  Json operator()(const std::vector<std::int64_t>& numbers) const { return numbers; }
};

Json jsonOf(const FieldValue& value) {
  return std::visit(JsonOf{}, value);
}

Json jsonOf(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

// The keys that name a record in the export's section.
struct SectionKeys {
  std::string_view section;
  std::string_view key;
  std::string_view name;
  bool hull;
  bool distance;
  bool differences;
};

Json identity(const RecordIdentity& record, const SectionKeys& keys) {
  Json object = Json::object();
  object[keys.key] = record.key;
  object[keys.name] = jsonOf(record.name);
  if (keys.hull) object["hullName"] = jsonOf(record.hullName);
  return object;
}

Json sectionJson(const SectionDiff& section, const SectionKeys& keys, bool withLists) {
  Json object = Json::object();
  if (withLists) {
    object["new"] = Json::array();
    for (const auto& record : section.added) object["new"].push_back(identity(record, keys));
    object["gone"] = Json::array();
    for (const auto& record : section.gone) object["gone"].push_back(identity(record, keys));
  }
  object["changed"] = Json::array();
  for (const ChangedRecord& record : section.changed) {
    Json changed = identity(record.record, keys);
    if (keys.distance)
      changed["distance"] = record.distance ? Json(*record.distance) : Json(nullptr);
    Json& changes = changed["changes"] = Json::array();
    for (const FieldChange& change : record.changes) {
      Json item = {{"field", change.field},
                   {"old", jsonOf(change.oldValue)},
                   {"new", jsonOf(change.newValue)}};
      if (keys.differences) item["difference"] = numberDifference(change.oldValue, change.newValue);
      changes.push_back(std::move(item));
    }
    object["changed"].push_back(std::move(changed));
  }
  return object;
}

Json turnJson(const TurnHeader& turn) {
  return {{"file", turn.fileName},
          {"player", turn.player},
          {"playerName", jsonOf(turn.playerName)},
          {"turn", turn.turn},
          {"timestamp", turn.timestamp}};
}

}  // namespace

void writeDiffJson(std::ostream& out, const TurnDiff& diff) {
  Json document = Json::object();
  document["old"] = turnJson(diff.oldTurn);
  document["new"] = turnJson(diff.newTurn);
  document["starChart"] = jsonOf(diff.starChart);
  document["ships"] = sectionJson(diff.ships, {"ships", "id", "name", true, false, false}, true);
  document["planets"] =
      sectionJson(diff.planets, {"planets", "planetId", "name", false, false, false}, true);
  document["starbases"] = sectionJson(
      diff.starbases, {"starbases", "planetId", "planetName", false, false, false}, true);
  document["targets"] =
      sectionJson(diff.targets, {"targets", "id", "name", true, true, false}, true);
  Json messages = {{"oldCount", diff.messages.oldCount}, {"newCount", diff.messages.newCount}};
  messages["new"] = Json::array();
  for (const NewMessage& message : diff.messages.added)
    messages["new"].push_back({{"message", message.number}, {"firstLine", message.firstLine}});
  document["messages"] = std::move(messages);
  document["combat"] = {{"oldCount", diff.combat.oldCount},
                        {"newCount", diff.combat.newCount},
                        {"new", diff.combat.added}};
  document["scores"] =
      sectionJson(diff.scores, {"scores", "race", "name", false, false, true}, false);
  // Names from the files are glyphs already; a file name typed on the command line
  // may be anything, and what is not UTF-8 in it is replaced.
  out << document.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace quellmar
