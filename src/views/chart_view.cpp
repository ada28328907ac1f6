#include "views/chart_view.hpp"

#include <algorithm>
#include <cstdlib>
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

enum Taken : std::uint8_t { free = 0, byObject, byCourse, byLabel };

constexpr std::uint8_t mapAttribute = attributeOf(colour::lightGrey, colour::black);
constexpr std::uint8_t statusAttribute = attributeOf(colour::white, colour::green);

struct Look {
  std::uint8_t character;
  std::uint8_t foreground;
  std::uint8_t labelForeground;
};

Look lookOf(ChartObjectKind kind) {
  switch (kind) {
    case ChartObjectKind::planet:
      return {glyph::planet, colour::lightGrey, colour::lightGrey};
    case ChartObjectKind::ownPlanet:
      return {glyph::planet, colour::lightGreen, colour::green};
    case ChartObjectKind::ownStarbasePlanet:
      return {glyph::starbase, colour::lightGreen, colour::green};
    case ChartObjectKind::target:
      return {glyph::target, colour::lightRed, colour::lightRed};
    case ChartObjectKind::ownShip:
      return {glyph::ownShip, colour::lightCyan, colour::lightCyan};
  }
  return {'?', colour::white, colour::white};
}

bool isPlanet(ChartObjectKind kind) {
  return kind == ChartObjectKind::planet || kind == ChartObjectKind::ownPlanet ||
         kind == ChartObjectKind::ownStarbasePlanet;
}

// The name as the chart shows it: trailing blanks and everything from a NUL on
// left out, every other byte a glyph.
std::string_view planetLabel(const ReferenceData& reference, std::uint16_t planet) {
  if (planet < 1 || planet > planetNameCount) return {};
  std::string_view name(reference.planetNames[planet - 1].data(), std::tuple_size_v<PlanetName>);
  name = name.substr(0, name.find('\0'));
  const std::size_t last = name.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : name.substr(0, last + 1);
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

void placeObjects(const Map& map, const ChartView& view, const ChartObjects& objects) {
  for (const std::uint16_t k : objects.drawOrder) {
    const auto cell = cellOf(view, objects.items[k].point);
    const std::int32_t at =
        cell ? static_cast<std::int32_t>(map.index(cell->column, cell->row)) : -1;
    map.scratch.objectCell[k] = at;
    if (at >= 0) map.scratch.winner[static_cast<std::size_t>(at)] = k;
  }
  for (const std::uint16_t k : objects.drawOrder) {
    const std::int32_t at = map.scratch.objectCell[k];
    if (at < 0 || map.scratch.winner[static_cast<std::size_t>(at)] != k) continue;
    const Look look = lookOf(objects.items[k].kind);
    map.grid.cells[static_cast<std::size_t>(at)] =
        Cell{look.character, attributeOf(look.foreground, colour::black)};
    map.scratch.taken[static_cast<std::size_t>(at)] = byObject;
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
  const std::uint8_t taken = map.scratch.taken[map.index(column, row)];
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

// The most important planets are labelled first: the reverse of the drawing order.
void placeLabels(const Map& map, const ChartObjects& objects, const ReferenceData& reference) {
  for (auto k = objects.drawOrder.rbegin(); k != objects.drawOrder.rend(); ++k) {
    const ChartObject& object = objects.items[*k];
    const std::int32_t at = map.scratch.objectCell[*k];
    if (!isPlanet(object.kind) || at < 0 ||
        map.scratch.winner[static_cast<std::size_t>(at)] != *k) {
      continue;
    }
    placeLabel(map, at % map.columns + 1, at / map.columns + 1,
               planetLabel(reference, object.number), lookOf(object.kind).labelForeground);
  }
}

void drawCursor(const Map& map) {
  const ChartCell middle = cursorCell(map.columns, map.rows);
  Cell& cell = map.cell(middle.column, middle.row);
  if (map.scratch.taken[map.index(middle.column, middle.row)] == byObject) {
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
  std::fill_n(grid.cells.begin(), mapCells, Cell{' ', mapAttribute});
  scratch.objectCell.assign(state.objects.items.size(), -1);
  scratch.winner.assign(mapCells, -1);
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
  placeLabels(map, state.objects, reference);
  cursorTaken = underCursor;
  drawCursor(map);

  const std::string status =
      chartStatusText(view, state.objects, result, reference, state.start.shipRecord);
  std::fill_n(grid.cells.begin() + static_cast<std::ptrdiff_t>(mapCells), columns,
              Cell{' ', statusAttribute});
  putGridText(grid, status, 1, rows, statusAttribute);
}

void drawStarChart(CellGrid& grid, const StarChartState& state, const ResultData& result,
                   const ReferenceData& reference) {
  ChartScratch scratch;
  drawStarChart(grid, state, result, reference, scratch);
}

}  // namespace quellmar
