#include "views/chart_view.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "data/reference_lookup.hpp"
#include "rules/chart_status.hpp"
#include "screen/grid_text.hpp"
#include "views/chart_looks.hpp"
#include "views/view_text.hpp"

namespace quellmar {
namespace {

// What a map cell holds, for the labels: the low two bits say what, an object's
// cell also keeps its kind, and a planet's cell whether its name was tried.
enum Taken : std::uint8_t { free = 0, byObject = 1, byCourse = 2, byLabel = 3 };
constexpr std::uint8_t whatMask = 3;
constexpr std::uint8_t nameTried = 0x80;

constexpr std::uint8_t takenByObject(ChartObjectKind kind) {
  return static_cast<std::uint8_t>(byObject | static_cast<std::uint8_t>(kind) << 2);
}

constexpr std::uint8_t mapAttribute = attributeOf(colour::lightGrey, colour::black);
constexpr std::uint8_t statusAttribute = attributeOf(colour::white, colour::green);

// A name as the chart shows it: trailing blanks and everything from a NUL on
// left out, every other byte a glyph.
std::size_t shownNameLength(const PlanetName& name) {
  std::size_t shown = 0;
  for (std::size_t k = 0; k < name.size() && name[k] != '\0'; ++k) {
    if (name[k] != ' ') shown = k + 1;
  }
  return shown;
}

// One cell, then copies of what is filled already, doubling: a few block copies
// instead of a loop over every cell.
void fillCells(Cell* cells, std::size_t count, Cell blank) {
  if (count == 0) return;
  cells[0] = blank;
  for (std::size_t filled = 1; filled < count; filled *= 2) {
    std::memcpy(cells + filled, cells, std::min(filled, count - filled) * sizeof(Cell));
  }
}

struct Map {
  CellGrid& grid;
  ChartScratch& scratch;
  int columns;
  int rows;
  bool plainGlyphs;

  Cell cellOf(ChartLook look) const {
    const LookGlyphs& glyphs = looksOf(look);
    return Cell{plainGlyphs ? static_cast<std::uint8_t>(glyphs.ascii) : glyphs.unicode,
                attributeOf(glyphs.foreground, glyphs.background)};
  }

  std::size_t index(int column, int row) const {
    return static_cast<std::size_t>((row - 1) * columns + column - 1);
  }
  Cell& cell(int column, int row) const { return gridCell(grid, column, row); }
};

// Under everything else, and taking no cell: objects, the course, the threat
// lines and the labels all cover the rings.
void drawRings(const Map& map, const ChartView& view, const ChartMover& mover) {
  if (!warpReaches(mover.warp)) return;
  const Cell ring = map.cellOf(ChartLook::reachRing);
  for (int turns = 1; turns <= reachRingCount; ++turns) {
    map.scratch.cells.clear();
    appendRingCells(view, mover.point, turns * lightYearsPerTurn(mover.warp), map.scratch.cells);
    for (const ChartCell& cell : map.scratch.cells)
      map.grid.cells[map.index(cell.column, cell.row)] = ring;
  }
}

// In drawing order, so that the winner of a cell is the last one placed in it;
// the cell's look comes from every kind placed there.
void placeObjects(const Map& map, const ChartView& view, const ChartObjects& objects) {
  const ChartProjection projection = projectionOf(view);
  Cell* const cells = map.grid.cells.data();
  std::uint8_t* const taken = map.scratch.taken.data();
  std::uint8_t* const kinds = map.scratch.kinds.data();
  for (const ChartObject& object : objects.drawn) {
    const ProjectedCell cell = projectedCell(projection, object.point);
    if (cell.index < 0) continue;
    kinds[cell.index] |= kindBit(object.kind);
    cells[cell.index] = map.cellOf(cellLooks[kinds[cell.index]]);
    taken[cell.index] = takenByObject(object.kind);
  }
}

// A line of cells from one point's to another's over free cells only, leaving
// every object and what an earlier line took.
void drawLine(const Map& map, const ChartProjection& projection, ChartPoint from, ChartPoint to,
              Cell line) {
  Cell* const cells = map.grid.cells.data();
  std::uint8_t* const taken = map.scratch.taken.data();
  forEachLineCell(projection, from, to, [&](std::size_t at) {
    if (taken[at] != free) return;
    cells[at] = line;
    taken[at] = byCourse;
  });
}

// A line from each threatening target to the planet it reaches, and the target
// marked whatever else shares its cell.
void drawThreats(const Map& map, const ChartView& view, const std::vector<ChartThreat>& threats) {
  const ChartProjection projection = projectionOf(view);
  const Cell marked = map.cellOf(ChartLook::threateningTarget);
  const Cell line = map.cellOf(ChartLook::threatLine);
  for (const ChartThreat& threat : threats) {
    drawLine(map, projection, threat.target, threat.planet, line);
    const ProjectedCell cell = projectedCell(projection, threat.target);
    if (cell.index >= 0) map.grid.cells[static_cast<std::size_t>(cell.index)] = marked;
  }
}

// The dimmer lines of the targets last seen within reach; the target keeps its look.
void drawLastSeenThreats(const Map& map, const ChartView& view,
                         const std::vector<ChartThreat>& threats) {
  const ChartProjection projection = projectionOf(view);
  const Cell line = map.cellOf(ChartLook::lastSeenThreatLine);
  for (const ChartThreat& threat : threats)
    drawLine(map, projection, threat.target, threat.planet, line);
}

bool freeRun(const Map& map, int row, int first, int last) {
  if (first < 1 || last > map.columns) return false;
  for (int column = first; column <= last; ++column) {
    if (map.scratch.taken[map.index(column, row)] != free) return false;
  }
  return true;
}

// A cell a label may end beside: the map's edge, empty space or a course dot,
// never another object or label, so a name never seems to belong to another.
bool clearBeside(const Map& map, int column, int row) {
  if (column < 1 || column > map.columns) return true;
  const std::uint8_t taken = map.scratch.taken[map.index(column, row)] & whatMask;
  return taken == free || taken == byCourse;
}

// Right of the planet after one blank, else left of it before one blank; only
// whole names, only over empty cells.
void placeLabel(const Map& map, int column, int row, std::string_view name,
                std::uint8_t foreground) {
  const int length = static_cast<int>(name.size());
  if (length == 0) return;
  int start = 0;
  if (freeRun(map, row, column + 1, column + 1 + length) &&
      clearBeside(map, column + 2 + length, row)) {
    start = column + 2;
  } else if (freeRun(map, row, column - 1 - length, column - 1) &&
             clearBeside(map, column - 2 - length, row)) {
    start = column - 1 - length;
  } else {
    return;
  }
  for (int k = 0; k < length; ++k) {
    const std::size_t at = map.index(start + k, row);
    map.grid.cells[at] = Cell{static_cast<std::uint8_t>(name[static_cast<std::size_t>(k)]),
                              attributeOf(foreground, colour::black)};
    map.scratch.taken[at] = byLabel;
  }
}

// The most important planets are named first: the reverse of the drawing order,
// in which the first planet met in a cell is the one drawn there.
void placeLabels(const Map& map, const ChartView& view, const StarChartState& state,
                 const ReferenceData& reference) {
  const ChartObjects& objects = state.objects;
  const ChartProjection projection = projectionOf(view);
  for (std::size_t k = objects.drawnPlanets; k-- > 0;) {
    const ChartObject& object = objects.drawn[k];
    const ProjectedCell cell = projectedCell(projection, object.point);
    if (cell.index < 0) continue;
    std::uint8_t& taken = map.scratch.taken[static_cast<std::size_t>(cell.index)];
    if (taken != takenByObject(object.kind)) continue;  // another wins the cell, or named
    taken |= nameTried;
    const std::string_view name(reference.planetNames[object.number - 1].data(),
                                state.labelLengths[object.number - 1]);
    placeLabel(map, cell.column + 1, cell.row + 1, name,
               looksOf(static_cast<ChartLook>(object.kind)).labelForeground);
  }
}

// Each own ship's way to where it stands, dimmer where older, over free cells,
// through the points worth drawing at the zoom step; a track whose box lies off
// the map is left at once.
void drawTracks(const Map& map, const ChartView& view, const ChartHistory& history) {
  const ChartProjection projection = projectionOf(view);
  const Cell older = map.cellOf(ChartLook::oldTrack);
  const Cell newer = map.cellOf(ChartLook::newTrack);
  Cell* const cells = map.grid.cells.data();
  std::uint8_t* const taken = map.scratch.taken.data();
  const std::int64_t right =
      projection.left + (std::int64_t{projection.columns} << projection.step);
  const std::int64_t bottom =
      projection.top - (std::int64_t{projection.rows} << (projection.step + 1));
  for (const ShipTrack& track : history.tracks) {
    const std::vector<TrackPoint>& drawn = track.drawn[static_cast<std::size_t>(projection.step)];
    if (drawn.empty() || track.high.x < projection.left || track.low.x >= right ||
        track.low.y > projection.top || track.high.y <= bottom) {
      continue;
    }
    // A line leaves out the cell it starts in: the oldest point is marked here.
    const ProjectedCell first = projectedCell(projection, drawn.front().point);
    if (first.index >= 0 && map.scratch.taken[static_cast<std::size_t>(first.index)] == free) {
      map.grid.cells[static_cast<std::size_t>(first.index)] =
          drawn.size() > 1 && oldTrackStep(history, drawn[1].turn) ? older : newer;
      map.scratch.taken[static_cast<std::size_t>(first.index)] = byCourse;
    }
    // Each point projected once; a step within one cell draws nothing.
    MapPlace from = mapPlace(projection, drawn.front().point);
    for (std::size_t k = 1; k < drawn.size(); ++k) {
      const MapPlace to = mapPlace(projection, drawn[k].point);
      if (to == from) continue;
      const Cell line = oldTrackStep(history, drawn[k].turn) ? older : newer;
      forEachLineCell(projection, from, to, [&](std::size_t at) {
        if (taken[at] != free) return;
        cells[at] = line;
        taken[at] = byCourse;
      });
      from = to;
    }
  }
}

// A row of the status line's colours, the text cut at the grid's width.
void putStatusRow(CellGrid& grid, std::string text, int row) {
  const auto width = static_cast<std::size_t>(grid.size.width);
  if (text.size() > width) {
    text.resize(width - 1);
    text += statusCutGlyph;
  }
  text.resize(width, ' ');
  putGridText(grid, text, 1, row, statusAttribute);
}

void drawCursor(const Map& map) {
  const ChartCell middle = cursorCell(map.columns, map.rows);
  Cell& cell = map.cell(middle.column, middle.row);
  if ((map.scratch.taken[map.index(middle.column, middle.row)] & whatMask) == byObject) {
    cell.attribute = static_cast<std::uint8_t>((cell.attribute & 0x0F) + 16 * colour::blue);
  } else {
    cell = map.cellOf(ChartLook::cursor);
  }
}

}  // namespace

StarChartState openStarChart(const ResultData& result, const ReferenceData& reference,
                             bool useXyplan, const ChartOpening& opening) {
  StarChartState state;
  state.start = chartStart(result, reference, useXyplan, opening);
  state.view.cursor = state.start.point;
  state.objects = collectChartObjects(result, reference, useXyplan);
  for (std::size_t n = 0; n < planetNameCount; ++n) {
    state.labelLengths[n] = static_cast<std::uint8_t>(shownNameLength(reference.planetNames[n]));
  }
  if (result.shipCount > 0 && opening.shipRecord >= 1) {
    state.courseShip = std::min(opening.shipRecord, result.shipCount);
  }
  state.threats = chartThreats(state.objects, result);
  setChartOrigin(state, originOfStart(state.start, result), result, reference);
  if (state.start.origin == ChartOrigin::ship) state.jumpedShip = state.start.record;
  if (state.start.origin == ChartOrigin::target) state.jumpedTarget = state.start.record;
  return state;
}

void showChartHistory(StarChartState& state, bool shown) {
  state.historyShown = shown;
  std::vector<ChartPoint> lastSeen;
  if (shown) {
    for (const LastSeenTarget& seen : state.history.lastSeen) {
      lastSeen.push_back({seen.target.x, seen.target.y});
    }
  }
  setLastSeenObjects(state.objects, lastSeen);
  state.lastSeenThreats = lastSeenThreats(
      state.objects, shown ? state.history.lastSeen : std::vector<LastSeenTarget>{});
}

void setChartOrigin(StarChartState& state, const ChartFrom& origin, const ResultData& result,
                    const ReferenceData& reference) {
  state.origin = origin;
  state.reach = chartReach(state.objects, origin, result, reference);
}

void drawStarChart(CellGrid& grid, const StarChartState& state, const ResultData& result,
                   const ReferenceData& reference, ChartScratch& scratch) {
  const int columns = grid.size.width;
  const int rows = grid.size.height;
  if (columns < 1 || rows < 2) return;
  const bool reachLine = state.ringsShown && state.reach.shown && rows >= 3;
  const int mapRows = rows - (reachLine ? 2 : 1);
  ChartView view = state.view;
  view.columns = columns;
  view.rows = mapRows;
  const std::size_t mapCells =
      static_cast<std::size_t>(columns) * static_cast<std::size_t>(mapRows);
  fillCells(grid.cells.data(), mapCells, Cell{' ', mapAttribute});
  scratch.taken.assign(mapCells, free);
  scratch.kinds.assign(mapCells, 0);

  const Map map{grid, scratch, columns, mapRows, state.plainGlyphs};
  const auto mover = movingOrigin(state.origin, result);
  if (state.ringsShown && mover) drawRings(map, view, *mover);
  placeObjects(map, view, state.objects);
  if (const ShipRecord* ship = state.courseShip <= result.shipCount
                                   ? entryOrNull(result.shipRecords, state.courseShip)
                                   : nullptr) {
    const ChartPoint destination{std::int32_t{ship->x} + ship->destinationDx,
                                 std::int32_t{ship->y} + ship->destinationDy};
    drawLine(map, projectionOf(view), {ship->x, ship->y}, destination,
             map.cellOf(ChartLook::course));
  }
  if (state.historyShown) drawTracks(map, view, state.history);
  if (state.threatsShown) drawThreats(map, view, state.threats);
  if (state.threatsShown && state.historyShown) {
    drawLastSeenThreats(map, view, state.lastSeenThreats);
  }
  // Labels keep off the cursor's cell, so that it never cuts a name.
  const ChartCell middle = cursorCell(map.columns, map.rows);
  std::uint8_t& cursorTaken = scratch.taken[map.index(middle.column, middle.row)];
  const std::uint8_t underCursor = cursorTaken;
  if (cursorTaken == free) cursorTaken = byLabel;
  placeLabels(map, view, state, reference);
  cursorTaken = underCursor;
  drawCursor(map);

  if (reachLine) putStatusRow(grid, chartReachLine(state.reach, columns), rows - 1);
  // A last-seen target's sighting, whole above the bottom row, as the way to it
  // leaves little room for it there.
  const std::vector<std::size_t> cell = cursorCellObjects(view, state.objects);
  const LastSeenTarget* seen =
      state.historyShown ? measuredLastSeen(state.objects, cell, state.cellChoice, state.history)
                         : nullptr;
  if (seen != nullptr && mapRows >= 2) {
    putStatusRow(grid, lastSeenText(*seen, reference), mapRows);
  }
  const ChartStatus status =
      chartStatus(view, state.objects, cell, result, reference,
                  ChartStatusFocus{state.origin, state.cellChoice, &state.history});
  putGridText(grid, chartStatusLine(status, columns), 1, rows, statusAttribute);
}

void drawStarChart(CellGrid& grid, const StarChartState& state, const ResultData& result,
                   const ReferenceData& reference) {
  ChartScratch scratch;
  drawStarChart(grid, state, result, reference, scratch);
}

}  // namespace quellmar
