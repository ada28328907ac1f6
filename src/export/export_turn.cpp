#include "export/export_turn.hpp"

#include <string>
#include <vector>

#include "export/csv_writer.hpp"
#include "export/export_sections.hpp"

namespace quellmar {

namespace {

template <typename Record, std::size_t N, typename ToJson>
Json recordList(const ExportContext& turn, const std::array<Record, N>& records, std::size_t count,
                ToJson toJson) {
  Json list = Json::array();
  // A count above the capacity never reaches here: the loader refuses it.
  for (std::size_t i = 0; i < count && i < N; ++i) list.push_back(toJson(turn, records[i]));
  return list;
}

Json turnJson(const ExportContext& turn) {
  const ResultData& result = turn.result;
  const TurnInfo& info = result.turnInfo;
  Json json;
  json["player"] = info.player;
  json["playerName"] = raceNameText(turn.reference, info.player);
  json["turn"] = info.turn;
  // Date and time as the viewer shows them, one blank between.
  json["timestamp"] = utf8FromCp437(std::string_view(info.timestamp.data(), 10)) + " " +
                      utf8FromCp437(std::string_view(info.timestamp.data() + 10, 8));
  json["starChart"] = turn.settings.useXyplan ? Json(turn.settings.xyplanFileName) : Json(nullptr);
  json["ships"] = recordList(turn, result.shipRecords, result.shipCount, shipJson);
  json["planets"] = recordList(turn, result.planetRecords, result.planetCount, planetJson);
  json["starbases"] = recordList(turn, result.starbaseRecords, result.starbaseCount, starbaseJson);
  json["targets"] = recordList(turn, result.targetRecords, result.targetCount, targetJson);
  json["messages"] = recordList(turn, result.messageEntries, result.messageCount, messageJson);
  json["combat"] = recordList(turn, result.combatRecords, result.combatCount, combatJson);
  json["scores"] = scoresJson(turn);
  return json;
}

// One cell: numbers and texts as they are, null empty, a list of numbers with a
// blank between them.
std::string csvCell(const Json& value) {
  if (value.is_null()) return "";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_array()) {
    std::string cell;
    for (const Json& item : value) {
      if (!cell.empty()) cell += ' ';
      cell += csvCell(item);
    }
    return cell;
  }
  return value.dump();
}

// The columns are the flat keys of `shape`, a record of the section: objects are
// left out, lists of numbers kept.
void writeCsv(std::ostream& out, const Json& shape, const Json& records) {
  std::vector<std::string> columns;
  for (const auto& [key, value] : shape.items()) {
    if (!value.is_object()) columns.push_back(key);
  }
  writeCsvRow(out, columns);
  std::vector<std::string> cells(columns.size());
  for (const Json& record : records) {
    for (std::size_t i = 0; i < columns.size(); ++i) cells[i] = csvCell(record[columns[i]]);
    writeCsvRow(out, cells);
  }
}

void writeSectionCsv(std::ostream& out, const ExportContext& turn, ExportFormat format) {
  const ResultData& result = turn.result;
  switch (format) {
    case ExportFormat::shipsCsv:
      return writeCsv(out, shipJson(turn, ShipRecord{}),
                      recordList(turn, result.shipRecords, result.shipCount, shipJson));
    case ExportFormat::planetsCsv:
      return writeCsv(out, planetJson(turn, PlanetRecord{}),
                      recordList(turn, result.planetRecords, result.planetCount, planetJson));
    case ExportFormat::starbasesCsv:
      return writeCsv(out, starbaseJson(turn, StarbaseRecord{}),
                      recordList(turn, result.starbaseRecords, result.starbaseCount, starbaseJson));
    case ExportFormat::targetsCsv:
      return writeCsv(out, targetJson(turn, TargetRecord{}),
                      recordList(turn, result.targetRecords, result.targetCount, targetJson));
    case ExportFormat::scoresCsv: {
      const Json races = scoresJson(turn)["races"];
      return writeCsv(out, races.front(), races);
    }
    case ExportFormat::json:
      return;
  }
}

}  // namespace

void writeExport(std::ostream& out, const ResultData& result, const ReferenceData& reference,
                 const StartupSettings& settings, ExportFormat format) {
  const ExportContext turn{result, reference, settings};
  if (format == ExportFormat::json) {
    out << turnJson(turn).dump(2) << '\n';
  } else {
    writeSectionCsv(out, turn, format);
  }
}

}  // namespace quellmar
