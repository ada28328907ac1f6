#include "export/history_tables.hpp"

#include <memory>
#include <nlohmann/json.hpp>

#include "export/export_sections.hpp"
#include "history/history_schema.hpp"

namespace quellmar {

namespace {

// A text from outside the game's files (a path typed on the command line) as the
// JSON document holds it: what is not UTF-8 replaced, so the column stays UTF-8.
std::string foreignText(std::string_view text) {
  const std::string quoted =
      nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return nlohmann::json::parse(quoted).get<std::string>();
}

// The turn's key, and the record number where the row writer does not number the
// record itself; written as cells of the record that follows.
void putRowKey(RowSink& sink, const ExportContext& turn, std::size_t number = 0) {
  openObject(sink, {});
  putNumber(sink, "player", turn.result.turnInfo.player);
  putNumber(sink, "turn", turn.result.turnInfo.turn);
  if (number != 0) putNumber(sink, "number", static_cast<std::int64_t>(number));
  closeObject(sink);
}

void writeTurnRow(RowSink& sink, const ExportContext& turn, const ImportNote& note) {
  openObject(sink, {});
  putListedFields(sink, turn.result.turnInfo);  // player, turn, timestamp
  putText(sink, "playerName", raceNameText(turn.reference, turn.result.turnInfo.player));
  putText(sink, "starChart",
          turn.settings.useXyplan
              ? std::optional<std::string>(foreignText(turn.settings.xyplanFileName))
              : std::nullopt);
  putText(sink, "file", foreignText(note.fileName));
  putText(sink, "added", note.added);
  closeObject(sink);
}

// Record `number` (from 1) of a section written by the export's own writer, after
// the turn's key and the record number.
template <typename Record, std::size_t N>
void writeNumbered(RowSink& sink, const ExportContext& turn, const std::array<Record, N>& records,
                   std::size_t number,
                   void (*write)(RowSink&, const ExportContext&, const Record&)) {
  putRowKey(sink, turn, number);
  write(sink, turn, records[number - 1]);
}

// The message and combat rows number themselves, as in the CSV.
template <typename Record, std::size_t N>
void writeSelfNumbered(RowSink& sink, const ExportContext& turn,
                       const std::array<Record, N>& records, std::size_t number,
                       void (*write)(RowSink&, const ExportContext&, const Record&, std::size_t)) {
  putRowKey(sink, turn);
  write(sink, turn, records[number - 1], number);
}

// In the order of historyTableNames after the turns table.
struct Section {
  std::size_t keyColumns;
  std::size_t (*count)(const ResultData&);
  void (*write)(RowSink&, const ExportContext&, std::size_t number);
};

template <std::size_t N>
std::size_t upTo(std::uint16_t count) {
  return count < N ? count : N;
}

const std::array<Section, historyTableNames.size() - 1> sections = {{
    {3, [](const ResultData& r) { return upTo<shipCapacity>(r.shipCount); },
     [](RowSink& s, const ExportContext& t, std::size_t n) {
       writeNumbered(s, t, t.result.shipRecords, n, writeShip<RowSink>);
     }},
    {3, [](const ResultData& r) { return upTo<planetCapacity>(r.planetCount); },
     [](RowSink& s, const ExportContext& t, std::size_t n) {
       writeNumbered(s, t, t.result.planetRecords, n, writePlanet<RowSink>);
     }},
    {3, [](const ResultData& r) { return upTo<starbaseCapacity>(r.starbaseCount); },
     [](RowSink& s, const ExportContext& t, std::size_t n) {
       writeNumbered(s, t, t.result.starbaseRecords, n, writeStarbase<RowSink>);
     }},
    {3, [](const ResultData& r) { return upTo<targetCapacity>(r.targetCount); },
     [](RowSink& s, const ExportContext& t, std::size_t n) {
       writeNumbered(s, t, t.result.targetRecords, n, writeTarget<RowSink>);
     }},
    {3, [](const ResultData& r) { return upTo<messageCapacity>(r.messageCount); },
     [](RowSink& s, const ExportContext& t, std::size_t n) {
       writeSelfNumbered(s, t, t.result.messageEntries, n, writeMessageRow<RowSink>);
     }},
    {3, [](const ResultData& r) { return upTo<combatCapacity>(r.combatCount); },
     [](RowSink& s, const ExportContext& t, std::size_t n) {
       writeSelfNumbered(s, t, t.result.combatRecords, n, writeCombatRow<RowSink>);
     }},
    {3, [](const ResultData&) { return std::size_t{raceCount}; },
     [](RowSink& s, const ExportContext& t, std::size_t race) {
       putRowKey(s, t);
       writeScoreRow(s, t, static_cast<std::uint32_t>(race));
     }},
}};

// The columns are taken from one record of each kind that has every value the
// export can write (an owner, natives, a live battle, a known position), so that
// each column is typed by a value and not left as a null.
std::unique_ptr<ResultData> probeTurn() {
  auto probe = std::make_unique<ResultData>();
  ResultData& r = *probe;
  r.turnInfo.player = 1;
  r.shipCount = r.planetCount = r.starbaseCount = r.targetCount = 1;
  r.messageCount = r.combatCount = 1;
  r.targetRecords[0].id = 1;
  r.planetRecords[0].owner = 1;
  r.planetRecords[0].nativeRace = 1;
  r.combatRecords[0].sides[1].owner = 1;
  return probe;
}

std::vector<RowColumn> columnsOf(RowSink& sink) {
  std::vector<RowColumn> columns = std::move(sink.header);
  sink = RowSink{};
  return columns;
}

std::vector<HistoryTable> makeTables() {
  const auto probe = probeTurn();
  const auto reference = std::make_unique<ReferenceData>();
  const StartupSettings settings;  // a star chart read: positions in words
  const ExportContext turn{*probe, *reference, settings};
  std::vector<HistoryTable> tables;
  RowSink sink;
  sink.collectHeader = true;
  writeTurnRow(sink, turn, {});
  tables.push_back({historyTableNames[0], columnsOf(sink), 2});
  for (std::size_t s = 0; s < sections.size(); ++s) {
    sink.collectHeader = true;
    sections[s].write(sink, turn, 1);
    tables.push_back({historyTableNames[s + 1], columnsOf(sink), sections[s].keyColumns});
  }
  return tables;
}

}  // namespace

const std::vector<HistoryTable>& historyTables() {
  static const std::vector<HistoryTable> tables = makeTables();
  return tables;
}

void forEachHistoryRow(
    const ExportContext& turn, const ImportNote& note,
    const std::function<void(std::size_t table, const std::vector<RowCell>& cells)>& row) {
  RowSink sink;
  writeTurnRow(sink, turn, note);
  row(0, sink.cells);
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const std::size_t count = sections[s].count(turn.result);
    for (std::size_t number = 1; number <= count; ++number) {
      sink.cells.clear();
      sections[s].write(sink, turn, number);
      row(s + 1, sink.cells);
    }
  }
}

}  // namespace quellmar
