/*
 * Supplies the history database's ready-made queries as a constant table of name, description and
 * SELECT. makeSchema() creates the views after the tables and only where the name is not taken, so
 * an edited SELECT does not reach a database that already has that view. Columns named here must
 * exist in those tables.
 */
#include "export/history_views.hpp"

#include <array>

namespace quellmar {

namespace {

// The columns are the tables' own, which are the export's keys.
constexpr std::array<HistoryView, 4> views = {{
    {"raceScores", "the score, rank and counts of every race, turn by turn",
     "SELECT s.player, s.turn, t.timestamp, s.race, s.name, s.score, s.rank, s.planets, s.bases, "
     "s.warships, s.freighters FROM scores AS s JOIN turns AS t USING (player, turn)"},
    {"shipTracks", "each own ship's position, warp and mission, turn by turn",
     "SELECT player, turn, id, name, x, y, warp, mission, missionText, location, destinationX, "
     "destinationY FROM ships"},
    {"targetSightings", "each foreign ship in sight, where and how fast, turn by turn",
     "SELECT player, turn, id, name, owner, ownerName, hullName, x, y, warp, course, location "
     "FROM targets"},
    {"planetGrowth", "each own planet's colonists, money and structures, turn by turn",
     "SELECT player, turn, planetId, name, colonists, money, supplies, mines, factories, "
     "defense, maxMines, maxFactories, maxDefense FROM planets"},
}};

}  // namespace

std::span<const HistoryView> historyViews() {
  // The span points into the constant array, which lives as long as the program.
  return views;
}

}  // namespace quellmar
