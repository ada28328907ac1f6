// The history database on hostile turns: the fuzzed bytes become the reference files
// and the turn file as for the whole program, and the turn is added twice to a fresh
// database, as a player adds a turn again. Both imports must go in; then the database
// must pass integrity_check, hold one turn (its file byte for byte) with each table
// the turn's count of rows, and hold UTF-8 in every text cell.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "export/history_database.hpp"
#include "history/history_open.hpp"
#include "support/load_input.hpp"
#include "support/output_checks.hpp"
#include "support/scratch_directory.hpp"

namespace {

using namespace quellmar;

[[noreturn]] void fail(const char* what, std::size_t at = 0) {
  fuzzing::fail("history", what, at);
}

std::int64_t count(sqlite3* db, const std::string& table) {
  Statement rows(db, "SELECT count(*) FROM " + quellmar::quoted(table));
  return rows.step() ? rows.integer(0) : -1;
}

void checkDatabase(sqlite3* db, const ResultData& result, fuzzing::Bytes file) {
  Statement integrity(db, "PRAGMA integrity_check");
  if (!integrity.step() || integrity.text(0) != "ok") fail("integrity_check fails");
  const std::int64_t expected[] = {1,
                                   result.shipCount,
                                   result.planetCount,
                                   result.starbaseCount,
                                   result.targetCount,
                                   result.messageCount,
                                   result.combatCount,
                                   raceCount};
  static_assert(std::size(expected) == historyTableNames.size());
  for (std::size_t t = 0; t < historyTableNames.size(); ++t)
    if (count(db, std::string(historyTableNames[t])) != expected[t])
      fail("a table without one row per record", t);
  Statement kept(db, "SELECT bytes FROM " + quellmar::quoted(turnFilesTable));
  if (!kept.step()) fail("no turn file kept");
  const auto bytes = kept.blob(0);
  if (!std::equal(bytes.begin(), bytes.end(), file.begin(), file.end()))
    fail("the turn file not kept byte for byte");
  for (const std::string_view table : historyTableNames) {
    Statement rows(db, "SELECT * FROM " + quellmar::quoted(table));
    while (rows.step())
      for (int c = 0; c < rows.columns(); ++c)
        if (rows.isText(c)) fuzzing::checkUtf8("history", rows.text(c));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ProgramInput input = fuzzing::splitProgramInput({data, size});
  LoadedTurn* turn = fuzzing::emptyTurn();
  if (!fuzzing::loadProgramInput(input, *turn)) return 0;
  turn->settings.rstFileName = "fuzz.rst";
  const std::string path = fuzzing::freshDatabase("history.db");
  for (int import = 0; import < 2; ++import) {
    const HistoryImport added =
        addTurnToHistory(path, turn->result, turn->reference, turn->settings, input.resultFile);
    if (!added.error.empty()) fail(("an import refused: " + added.error).c_str(), 0);
    if (!added.replaced.empty()) fail("the same turn said to be of another time");
  }
  const OpenedHistory history = openHistory(path, HistoryAccess::read);
  if (!history.db) fail(("the database not read back: " + history.error).c_str());
  try {
    checkDatabase(history.db.get(), turn->result, input.resultFile);
  } catch (const SqliteError& error) {
    fail(error.what());
  }
  return 0;
}
