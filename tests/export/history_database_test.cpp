// The history database: read back with SQL it holds what the JSON export of the
// same turn holds, key by key; a turn added again replaces itself, players stay
// apart, and the views answer across turns.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <set>
#include <sstream>

#include "export/export_turn.hpp"
#include "export/history_tables.hpp"
#include "export/history_views.hpp"
#include "history_testing.hpp"
#include "support/game_directory.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar::testing {
namespace {

using nlohmann::json;

json exportJson(const ViewFixture& turn) {
  std::ostringstream out;
  writeExport(out, *turn.result, *turn.reference, turn.settings, ExportFormat::json);
  return json::parse(out.str());
}

// A turn of the demo game in a fixture: `next` gives the turn after it.
void loadDemo(ViewFixture& turn, bool next = false) {
  builder::DemoGame demo = builder::makeDemoGame();
  turn.result = next ? builder::makeNextDemoTurn(*demo.result) : std::move(demo.result);
  turn.reference = std::move(demo.reference);
  turn.settings.rstFileName = next ? "turn2.rst" : "turn1.rst";
}

// A column's value as stored beside its key's value in the export: a flag as 0 or
// 1, a list of numbers as the JSON text of the list.
void expectStoredAs(const json& stored, const json& exported, const std::string& where) {
  if (exported.is_boolean()) {
    EXPECT_EQ(stored, exported.get<bool>() ? 1 : 0) << where;
  } else if (exported.is_array() && stored.is_string()) {
    EXPECT_EQ(json::parse(stored.get<std::string>()), exported) << where;
  } else {
    EXPECT_EQ(stored, exported) << where;
  }
}

// Every column of `row` but the row's key and `skip` against the key of that name
// in `record`.
void expectRowHolds(const json& row, const json& record, const std::string& where,
                    const std::set<std::string>& skip = {"player", "turn", "number"}) {
  for (const auto& [column, stored] : row.items()) {
    if (skip.count(column) != 0) continue;
    ASSERT_TRUE(record.contains(column)) << where << ": no key " << column;
    expectStoredAs(stored, record[column], where + "." + column);
  }
}

// What the export writes of a message or a combat recording as the row's flat
// columns: the lines joined by line feeds, each side's keys as sideN + Key.
json flatMessage(json message) {
  std::string text;
  for (const json& line : message["lines"])
    text += (text.empty() ? "" : "\n") + line.get<std::string>();
  message["lines"] = text;
  return message;
}
json flatCombat(const json& combat, const json& row) {
  json flat = combat;
  for (const auto& [column, stored] : row.items()) {
    if (column.rfind("side", 0) != 0) continue;
    std::string key = column.substr(5);
    key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    const json& sides = combat["sides"];
    flat[column] = sides.is_null() ? json() : sides[static_cast<std::size_t>(column[4] - '1')][key];
  }
  return flat;
}

void expectTurnStoredAsExported(const std::filesystem::path& db, const ViewFixture& turn) {
  const json exported = exportJson(turn);
  const std::string key = " WHERE player = " + std::to_string(exported["player"].get<int>()) +
                          " AND turn = " + std::to_string(exported["turn"].get<int>());
  const auto turns = queryRows(db, "SELECT * FROM turns" + key);
  ASSERT_EQ(turns.size(), 1u);
  expectRowHolds(turns[0], exported, "turns", {"file", "added"});

  const std::pair<std::string, json> sections[] = {
      {"ships", exported["ships"]},         {"planets", exported["planets"]},
      {"starbases", exported["starbases"]}, {"targets", exported["targets"]},
      {"messages", exported["messages"]},   {"combat", exported["combat"]},
  };
  for (const auto& [table, records] : sections) {
    const auto rows = queryRows(db, "SELECT * FROM " + table + key + " ORDER BY number");
    ASSERT_EQ(rows.size(), records.size()) << table;
    for (std::size_t n = 0; n < rows.size(); ++n) {
      const std::string where = table + "[" + std::to_string(n) + "]";
      EXPECT_EQ(rows[n]["number"], n + 1) << where;
      const json record = table == "messages" ? flatMessage(records[n])
                          : table == "combat" ? flatCombat(records[n], rows[n])
                                              : records[n];
      expectRowHolds(rows[n], record, where);
    }
  }
  const auto scores = queryRows(db, "SELECT * FROM scores" + key + " ORDER BY race");
  ASSERT_EQ(scores.size(), 11u);
  for (std::size_t n = 0; n < scores.size(); ++n)
    expectRowHolds(scores[n], exported["scores"]["races"][n], "scores[" + std::to_string(n) + "]");
}

// The demo's two turns added to a new database.
struct DemoHistory : GameDirectory {
  DemoHistory() {
    loadDemo(first);
    loadDemo(second, true);
    EXPECT_EQ(addTurnOf(db, first), "");
    EXPECT_EQ(addTurnOf(db, second), "");
  }
  ViewFixture first, second;
  std::filesystem::path db = path / "game.db";
};

TEST(HistoryDatabase, DemoTurnsReadBackAsTheirJsonExport) {
  DemoHistory history;
  const auto& [first, second, db] = std::tie(history.first, history.second, history.db);
  expectTurnStoredAsExported(db, first);
  expectTurnStoredAsExported(db, second);
  const auto added = queryRows(db, "SELECT file, added FROM turns ORDER BY turn");
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[1]["file"], "turn2.rst");
  EXPECT_TRUE(std::regex_match(added[0]["added"].get<std::string>(),
                               std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
  // After "ignore" the star chart's name, the planets' places and the location
  // texts are null, as in the export.
  ViewFixture blind;
  loadDemo(blind);
  blind.result->turnInfo.turn = 36;
  blind.settings.useXyplan = false;
  ASSERT_EQ(addTurnOf(db, blind), "");
  expectTurnStoredAsExported(db, blind);
  EXPECT_EQ(
      queryRows(db, "SELECT count(*) AS n FROM planets WHERE turn = 36 AND x IS NULL")[0]["n"],
      blind.result->planetCount);
}

TEST(HistoryDatabase, TheFirstTurnMarksTheDatabaseWithItsVersion) {
  GameDirectory dir;
  ViewFixture turn;
  loadDemo(turn);
  ASSERT_EQ(addTurnOf(dir.path / "game.db", turn), "");
  EXPECT_EQ(json(queryRows(dir.path / "game.db",
                           "SELECT * FROM pragma_user_version, pragma_application_id")),
            json::parse(R"([{"user_version":)" + std::to_string(historySchemaVersion) +
                        R"(,"application_id":)" + std::to_string(historyApplicationId) + "}]"));
}

// An insert refused halfway through the turn (here by a trigger) undoes the whole
// import: the turn it was to replace is there as it was, row for row.
TEST(HistoryDatabase, AnImportThatFailsHalfwayLeavesTheTurnAsItWas) {
  DemoHistory history;
  const auto everyRow = [&] {
    json rows;
    for (const std::string_view table : historyTableNames)
      rows[std::string(table)] = queryRows(
          history.db, "SELECT * FROM " + std::string(table) + " WHERE turn = 37 ORDER BY 1, 2, 3");
    return rows;
  };
  const json before = everyRow();
  runSql(
      history.db,
      "CREATE TRIGGER refuse BEFORE INSERT ON planets BEGIN SELECT RAISE(ABORT, 'refused'); END");
  ViewFixture again;
  loadDemo(again);
  again.result->shipCount = 3;
  EXPECT_EQ(addTurnOf(history.db, again), history.db.string() + ": refused");
  EXPECT_EQ(everyRow(), before);
  EXPECT_EQ(before["ships"].size(), history.first.result->shipCount);
}

TEST(HistoryDatabase, TheViewsAnswerAcrossTurns) {
  DemoHistory history;
  const auto& [first, second, db] = std::tie(history.first, history.second, history.db);
  struct Case {
    std::string sql;
    json rows;
  };
  // What the demo's next turn changed (see the turn builder's turn pair).
  const Case cases[] = {
      {"SELECT turn, score, bases FROM raceScores WHERE race = 3 ORDER BY turn",
       json::parse(R"([{"turn":37,"score":704,"bases":2},{"turn":38,"score":824,"bases":3}])")},
      {"SELECT turn, x, y FROM shipTracks WHERE id = 12 ORDER BY turn",
       json::parse(R"([{"turn":37,"x":1467,"y":1234},{"turn":38,"x":1472,"y":1237}])")},
      {"SELECT turn FROM shipTracks WHERE id = 148 ORDER BY turn", json::parse(R"([{"turn":37}])")},
      {"SELECT turn, name FROM targetSightings WHERE id = 279",
       json::parse(R"([{"turn":38,"name":"Grey Pilgrim"}])")},
      {"SELECT turn, colonists, mines FROM planetGrowth WHERE planetId = 17 ORDER BY turn",
       json::parse(
           R"([{"turn":37,"colonists":5230,"mines":84},{"turn":38,"colonists":5600,"mines":90}])")},
  };
  for (const Case& c : cases) EXPECT_EQ(json(queryRows(db, c.sql)), c.rows) << c.sql;
  // Every view stands on columns the tables have.
  for (const HistoryView& view : historyViews())
    EXPECT_FALSE(queryRows(db, "SELECT * FROM " + std::string(view.name)).empty()) << view.name;
}

TEST(HistoryDatabase, ATurnAddedAgainReplacesItselfAndPlayersStayApart) {
  GameDirectory dir;
  const auto db = dir.path / "game.db";
  ViewFixture own, again, other;
  loadDemo(own);
  loadDemo(again);
  loadDemo(other);
  again.result->shipCount = 3;  // the same turn, fewer ships
  other.result->turnInfo.player = 7;
  ASSERT_EQ(addTurnOf(db, own), "");
  ASSERT_EQ(addTurnOf(db, other), "");
  ASSERT_EQ(addTurnOf(db, again), "");
  const auto counts = queryRows(
      db,
      "SELECT player, (SELECT count(*) FROM ships AS s WHERE s.player = t.player) AS ships, "
      "(SELECT count(*) FROM scores AS s WHERE s.player = t.player) AS scores FROM turns AS t "
      "ORDER BY player");
  EXPECT_EQ(json(counts), json::parse(R"([{"player":4,"ships":3,"scores":11},)"
                                      R"({"player":7,"ships":)" +
                                      std::to_string(own.result->shipCount) + R"(,"scores":11}])"));
  expectTurnStoredAsExported(db, again);
  expectTurnStoredAsExported(db, other);
}

// A database from before a field was added to the lists gains its column with the
// next turn; the turns already there keep null in it.
TEST(HistoryDatabase, AColumnMissingFromAnEarlierDatabaseIsAdded) {
  DemoHistory history;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(history.db.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "DROP VIEW shipTracks; ALTER TABLE ships DROP COLUMN location",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  ViewFixture later;
  loadDemo(later, true);
  later.result->turnInfo.turn = 39;
  ASSERT_EQ(addTurnOf(history.db, later), "");
  const auto rows = queryRows(history.db,
                              "SELECT turn, count(location) AS located, count(*) AS ships "
                              "FROM shipTracks GROUP BY turn ORDER BY turn");
  const json ships = later.result->shipCount;
  EXPECT_EQ(json(rows), json::parse(R"([{"turn":37,"located":0,"ships":)" +
                                    std::to_string(history.first.result->shipCount) +
                                    R"(},{"turn":38,"located":0,"ships":)" + ships.dump() +
                                    R"(},{"turn":39,"located":)" + ships.dump() + R"(,"ships":)" +
                                    ships.dump() + "}]"));
}

TEST(HistoryDatabase, HostileNamesAreStoredAsTheExportWritesThem) {
  // Quotes, a backslash, SQL of its own, control bytes and bytes above 127.
  constexpr char hostile[] = "x'); DROP\x01\"\\\x1b\x7f\xe1\xff";
  GameDirectory dir;
  const auto db = dir.path / "game.db";
  ViewFixture turn;
  loadDemo(turn);
  std::memcpy(turn.result->shipRecords[0].name.data(), hostile, sizeof hostile - 1);
  std::memcpy(turn.result->targetRecords[0].name.data(), hostile, sizeof hostile - 1);
  std::memcpy(turn.reference->planetNames[turn.result->planetRecords[0].planetId - 1].data(),
              hostile, sizeof hostile - 1);
  turn.settings.rstFileName = std::string("turn\x01\xff.rst");
  ASSERT_EQ(addTurnOf(db, turn), "");
  const json exported = exportJson(turn);
  const auto ship = queryRows(db, "SELECT name FROM ships WHERE number = 1");
  const auto target = queryRows(db, "SELECT name FROM targets WHERE number = 1");
  const auto planet = queryRows(db, "SELECT name FROM planets WHERE number = 1");
  ASSERT_EQ(ship.size(), 1u);
  EXPECT_EQ(ship[0]["name"], exported["ships"][0]["name"]);
  EXPECT_EQ(target[0]["name"], exported["targets"][0]["name"]);
  EXPECT_EQ(planet[0]["name"], exported["planets"][0]["name"]);
  EXPECT_EQ(ship[0]["name"].get<std::string>().rfind("x'); DROP\u263A\"\\\u2190\u2302", 0), 0u);
  // A file name that is not UTF-8 is kept as UTF-8, its stray bytes replaced.
  EXPECT_EQ(queryRows(db, "SELECT file FROM turns")[0]["file"], "turn\x01\uFFFD.rst");
  expectTurnStoredAsExported(db, turn);
}

TEST(HistoryDatabase, EveryColumnIsTypedAndNamedOnceBehindItsKey) {
  for (const HistoryTable& table : historyTables()) {
    std::set<std::string> names;
    for (const RowColumn& column : table.columns) {
      EXPECT_TRUE(column.type.has_value()) << table.name << "." << column.name;
      EXPECT_TRUE(names.insert(column.name).second) << table.name << "." << column.name;
    }
    ASSERT_GE(table.columns.size(), table.keyColumns);
    EXPECT_EQ(table.columns[0].name, "player") << table.name;
    EXPECT_EQ(table.columns[1].name, "turn") << table.name;
  }
}

}  // namespace
}  // namespace quellmar::testing
