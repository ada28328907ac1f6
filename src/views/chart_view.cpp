#include "views/chart_view.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "data/reference_lookup.hpp"
#include "rules/chart_status.hpp"
#include "screen/grid_text.hpp"
#include "views/view_text.hpp"

namespace quellmar {
namespace {

// Code page 437 bytes; the backend shows them through its glyph table, so a
// terminal without Unicode shows the chart too.
namespace glyph {
inline constexpr std::uint8_t planet = 0x07;    // bullet
inline constexpr std::uint8_t starbase = 0x04;  // diamond
inline constexpr std::uint8_t ownShip = 0x1E;   // triangle up
inline constexpr std::uint8_t target = 0x1F;    // triangle down
inline constexpr std::uint8_t course = 0xFA;    // middle dot
inline constexpr std::uint8_t cursor = 0xC5;    // cross
}  // namespace glyph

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

struct Look {
  std::uint8_t character;
  std::uint8_t foreground;
  std::uint8_t labelForeground;
};

// By kind, in the order of ChartObjectKind.
constexpr Look looks[] = {
    {glyph::planet, colour::lightGrey, colour::lightGrey},   // planet
    {glyph::planet, colour::lightGreen, colour::green},      // own planet
    {glyph::starbase, colour::lightGreen, colour::green},    // own starbase planet
    {glyph::target, colour::lightRed, colour::lightRed},     // target
    {glyph::ownShip, colour::lightCyan, colour::lightCyan},  // own ship
};
static_assert(std::size(looks) == static_cast<std::size_t>(ChartObjectKind::ownShip) + 1);

Look lookOf(ChartObjectKind kind) {
  return looks[static_cast<std::size_t>(kind)];
}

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

  std::size_t index(int column, int row) const {
    return static_cast<std::size_t>((row - 1) * columns + column - 1);
  }
  Cell& cell(int column, int row) const { return gridCell(grid, column, row); }
};

// In drawing order, so that each cell ends up showing the object that wins it.
void placeObjects(const Map& map, const ChartView& view, const ChartObjects& objects) {
  const ChartProjection projection = projectionOf(view);
  Cell* const cells = map.grid.cells.data();
  std::uint8_t* const taken = map.scratch.taken.data();
  for (const ChartObject& object : objects.drawn) {
    const ProjectedCell cell = projectedCell(projection, object.point);
    if (cell.index < 0) continue;
    const Look look = lookOf(object.kind);
    cells[cell.index] = Cell{look.character, attributeOf(look.foreground, colour::black)};
    taken[cell.index] = takenByObject(object.kind);
  }
}

// A dotted line through the cells from the ship's to its destination's, in cell
// steps (Bresenham), leaving out the ship's own cell and every object.
void drawCourse(const Map& map, const ChartView& view, const ShipRecord& ship) {
  const CellOffset from = cellOffset(view, {ship.x, ship.y});
  const CellOffset to = cellOffset(
      view, {std::int32_t{ship.x} + ship.destinationDx, std::int32_t{ship.y} + ship.destinationDy});
  const ChartCell middle = cursorCell(map.columns, map.rows);
  const std::int64_t dx = std::llabs(to.columns - from.columns);
  const std::int64_t dy = -std::llabs(to.rows - from.rows);
  const std::int64_t stepX = from.columns < to.columns ? 1 : -1;
  const std::int64_t stepY = from.rows < to.rows ? 1 : -1;
  std::int64_t x = from.columns, y = from.rows, error = dx + dy;
  while (x != to.columns || y != to.rows) {
    const std::int64_t doubled = 2 * error;
    if (doubled >= dy) error += dy, x += stepX;
    if (doubled <= dx) error += dx, y += stepY;
    const std::int64_t column = middle.column + x;
    const std::int64_t row = middle.row + y;
    if (column < 1 || column > map.columns || row < 1 || row > map.rows) continue;
    const std::size_t at = map.index(static_cast<int>(column), static_cast<int>(row));
    if (map.scratch.taken[at] != free) continue;
    map.grid.cells[at] = Cell{glyph::course, attributeOf(colour::cyan, colour::black)};
    map.scratch.taken[at] = byCourse;
  }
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
    placeLabel(map, cell.column + 1, cell.row + 1, name, lookOf(object.kind).labelForeground);
  }
}

void drawCursor(const Map& map) {
  const ChartCell middle = cursorCell(map.columns, map.rows);
  Cell& cell = map.cell(middle.column, middle.row);
  if ((map.scratch.taken[map.index(middle.column, middle.row)] & whatMask) == byObject) {
    cell.attribute = static_cast<std::uint8_t>((cell.attribute & 0x0F) + 16 * colour::blue);
  } else {
    cell = Cell{glyph::cursor, attributeOf(colour::white, colour::blue)};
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
  return state;
}

void drawStarChart(CellGrid& grid, const StarChartState& state, const ResultData& result,
                   const ReferenceData& reference, ChartScratch& scratch) {
  const int columns = grid.size.width;
  const int rows = grid.size.height;
  if (columns < 1 || rows < 2) return;
  const int mapRows = rows - 1;
  ChartView view = state.view;
  view.columns = columns;
  view.rows = mapRows;
  const std::size_t mapCells = static_cast<std::size_t>(columns) * mapRows;
  fillCells(grid.cells.data(), mapCells, Cell{' ', mapAttribute});
  scratch.taken.assign(mapCells, free);

  const Map map{grid, scratch, columns, mapRows};
  placeObjects(map, view, state.objects);
  if (const ShipRecord* ship = state.courseShip <= result.shipCount
                                   ? entryOrNull(result.shipRecords, state.courseShip)
                                   : nullptr) {
    drawCourse(map, view, *ship);
  }
  // Labels keep off the cursor's cell, so that it never cuts a name.
  const ChartCell middle = cursorCell(map.columns, map.rows);
  std::uint8_t& cursorTaken = scratch.taken[map.index(middle.column, middle.row)];
  const std::uint8_t underCursor = cursorTaken;
  if (cursorTaken == free) cursorTaken = byLabel;
  placeLabels(map, view, state, reference);
  cursorTaken = underCursor;
  drawCursor(map);

  const std::string status =
      chartStatusText(view, state.objects, result, reference, state.start.shipRecord);
  fillCells(grid.cells.data() + mapCells, static_cast<std::size_t>(columns),
            Cell{' ', statusAttribute});
  putGridText(grid, status, 1, rows, statusAttribute);
}

void drawStarChart(CellGrid& grid, const StarChartState& state, const ResultData& result,
                   const ReferenceData& reference) {
  ChartScratch scratch;
  drawStarChart(grid, state, result, reference, scratch);
}

}  // namespace quellmar
