/*
 * Writes a loaded turn to a stream, either whole as JSON or one section as CSV. writeExport
 * bundles the loaded data into a context and picks the path by format; the section writers then
 * fill a sink record by record. Each path builds its complete text in memory and sends it to the
 * stream in one go at the end. The same record templates serve both outputs, so a field added to
 * one of them appears in the JSON and in the CSV columns.
 */
#include "export/export_turn.hpp"

#include <string>
#include <vector>

#include "export/csv_writer.hpp"
#include "export/export_sections.hpp"

namespace quellmar {

namespace {

// Records 1 to `count`; a count above the capacity never gets past the loader, and
// is cut to it here all the same.
template <typename Sink, typename Record, std::size_t N, typename Write>
void writeRecords(Sink& sink, const ExportContext& turn, const std::array<Record, N>& records,
                  std::size_t count, Write write) {
  for (std::size_t i = 0; i < count && i < N; ++i) write(sink, turn, records[i]);
}

// The list is opened and closed even for a count of 0, so the key is there with an empty list.
template <typename Record, std::size_t N, typename Write>
void writeSection(JsonSink& sink, std::string_view key, const ExportContext& turn,
                  const std::array<Record, N>& records, std::size_t count, Write write) {
  openList(sink, key);
  writeRecords(sink, turn, records, count, write);
  closeList(sink);
}

void writeTurn(JsonSink& sink, const ExportContext& turn) {
  const ResultData& result = turn.result;
  const TurnInfo& info = result.turnInfo;
  openObject(sink, {});
  putListedFields(sink, info);  // the score rows follow under "scores"
  putText(sink, "playerName", raceNameText(turn.reference, info.player));
  if (turn.settings.useXyplan) {
    putForeignText(sink, "starChart", turn.settings.xyplanFileName);
  } else {
    putNull(sink, "starChart");
  }
  // The sink type is spelled out because a function template cannot be passed as a plain argument;
  // writeMessage and writeCombat are ordinary functions for JSON only and need none.
  writeSection(sink, "ships", turn, result.shipRecords, result.shipCount, writeShip<JsonSink>);
  writeSection(sink, "planets", turn, result.planetRecords, result.planetCount,
               writePlanet<JsonSink>);
  writeSection(sink, "starbases", turn, result.starbaseRecords, result.starbaseCount,
               writeStarbase<JsonSink>);
  writeSection(sink, "targets", turn, result.targetRecords, result.targetCount,
               writeTarget<JsonSink>);
  writeSection(sink, "messages", turn, result.messageEntries, result.messageCount, writeMessage);
  writeSection(sink, "combat", turn, result.combatRecords, result.combatCount, writeCombat);
  writeScores(sink, turn);
  closeObject(sink);
  sink.text += '\n';
}

// The header comes from a blank record, so an empty section still has its columns.
// writeRow(sink, turn, record, number) writes record `number` (from 1; 0 for the
// blank one).
template <typename Record, std::size_t N, typename WriteRow>
void writeCsvRows(std::ostream& out, CsvCells cells, const ExportContext& turn,
                  const std::array<Record, N>& records, std::size_t count, WriteRow writeRow) {
  CsvSink sink;
  sink.rawText = cells == CsvCells::raw;
  sink.collectHeader = true;
  // This pass is for the column names. The cells of the blank record never reach the text, as the
  // loop clears them before the first real row.
  writeRow(sink, turn, Record{}, 0);
  std::string text;
  appendCsvRow(text, sink.header);
  // Must be off before the real records, or their column names would be collected as well.
  sink.collectHeader = false;
  for (std::size_t i = 0; i < count && i < N; ++i) {
    // The sink is reused for all rows; without this each row would repeat the cells of those
    // before it.
    sink.cells.clear();
    writeRow(sink, turn, records[i], i + 1);
    appendCsvRow(text, sink.cells);
  }
  out << text;
}

// Adapts a writer that takes no record number to writeCsvRows, which passes one; the number is
// dropped here.
template <typename Record, std::size_t N, typename Write>
void writeCsvSection(std::ostream& out, CsvCells cells, const ExportContext& turn,
                     const std::array<Record, N>& records, std::size_t count, Write write) {
  writeCsvRows(out, cells, turn, records, count,
               [&](CsvSink& sink, const ExportContext& context, const Record& record, std::size_t) {
                 write(sink, context, record);
               });
}

// Needs no blank record: the table has a row for each race whatever the turn holds, so race 1
// yields the header and its own cells in a single pass.
void writeScoresCsv(std::ostream& out, CsvCells cells, const ExportContext& turn) {
  CsvSink sink;
  sink.rawText = cells == CsvCells::raw;
  std::string text;
  for (std::uint32_t race = 1; race <= raceCount; ++race) {
    sink.collectHeader = race == 1;
    sink.cells.clear();
    writeScoreRow(sink, turn, race);
    // The header goes into the text before the cells of the same pass, so it is the first line.
    if (race == 1) appendCsvRow(text, sink.header);
    appendCsvRow(text, sink.cells);
  }
  out << text;
}

}  // namespace

void writeExport(std::ostream& out, const ResultData& result, const ReferenceData& reference,
                 const StartupSettings& settings, ExportFormat format, CsvCells cells) {
  // The context holds references only, so the three arguments must outlive the call, which they do
  // as nothing keeps it afterwards.
  const ExportContext turn{result, reference, settings};
  switch (format) {
    case ExportFormat::json: {
      JsonSink sink;
      // Room for 1 << 20 = 1048576 bytes up front spares the string repeated growth; a longer
      // document still grows it.
      sink.text.reserve(1 << 20);
      writeTurn(sink, turn);
      out << sink.text;
      return;
    }
    case ExportFormat::shipsCsv:
      return writeCsvSection(out, cells, turn, result.shipRecords, result.shipCount,
                             writeShip<CsvSink>);
    case ExportFormat::planetsCsv:
      return writeCsvSection(out, cells, turn, result.planetRecords, result.planetCount,
                             writePlanet<CsvSink>);
    case ExportFormat::starbasesCsv:
      return writeCsvSection(out, cells, turn, result.starbaseRecords, result.starbaseCount,
                             writeStarbase<CsvSink>);
    case ExportFormat::targetsCsv:
      return writeCsvSection(out, cells, turn, result.targetRecords, result.targetCount,
                             writeTarget<CsvSink>);
    // Messages and combat recordings go to writeCsvRows directly, because their rows carry the
    // record number.
    case ExportFormat::messagesCsv:
      return writeCsvRows(out, cells, turn, result.messageEntries, result.messageCount,
                          writeMessageRow<CsvSink>);
    case ExportFormat::combatCsv:
      return writeCsvRows(out, cells, turn, result.combatRecords, result.combatCount,
                          writeCombatRow<CsvSink>);
    case ExportFormat::scoresCsv:
      return writeScoresCsv(out, cells, turn);
  }
}

}  // namespace quellmar
