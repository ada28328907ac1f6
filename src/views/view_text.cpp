/*
 * Turns type and planet numbers into names and draws the pieces that pages share. A name goes from
 * a table lookup through nameOrMarker, so a number without an entry still gives something to show.
 * The record name, the "new" mark and the point values go to fixed screen positions, whatever the
 * window; writeCells alone starts at the cursor and moves it.
 */
#include "views/view_text.hpp"

#include <algorithm>
#include <string>

#include "data/reference_lookup.hpp"
#include "rules/text.hpp"
#include "views/status_row.hpp"

namespace quellmar {

bool hasRecord(std::uint16_t recordNumber, std::uint16_t count) {
  return recordNumber >= 1 && recordNumber <= count;
}

BoundedText planetNameOrMarker(const ReferenceData& ref, std::uint32_t planetId) {
  return nameOrMarker(findPlanetName(ref, planetId), planetId);
}

namespace {

template <typename Entry>
BoundedText nameOf(const Entry* entry, std::uint32_t key) {
  // A missing entry is passed on as a null name, which makes nameOrMarker choose the marker.
  return nameOrMarker(entry != nullptr ? &entry->name : nullptr, key);
}

}  // namespace

BoundedText hullName(const ReferenceData& ref, std::uint32_t hullType) {
  return nameOf(findHull(ref, hullType), hullType);
}
BoundedText engineName(const ReferenceData& ref, std::uint32_t engineType) {
  return nameOf(findEngine(ref, engineType), engineType);
}
BoundedText beamName(const ReferenceData& ref, std::uint32_t beamType) {
  return nameOf(findBeam(ref, beamType), beamType);
}
BoundedText torpedoName(const ReferenceData& ref, std::uint32_t torpedoType) {
  return nameOf(findTorpedo(ref, torpedoType), torpedoType);
}

void writeRecordName(TextScreen& screen, std::string_view name, bool marked) {
  putText(screen, name, 35, 7, marked ? colour::yellow : colour::green, colour::black);
}

void clearRecordName(TextScreen& screen) {
  putText(screen, std::string(20, ' '), 35, 7, colour::green, colour::black);
}

void writePointValues(TextScreen& screen, std::int64_t score, std::int64_t used, bool scoreMarked,
                      bool usedMarked) {
  // The number follows its label directly, at column 54 for the score and 71 for the used points;
  // only the number is marked.
  const auto put = [&](std::string_view label, std::int64_t value, int column, bool marked) {
    putStatusText(screen, label, column);
    putStatusText(screen, numberText(value), column + static_cast<int>(label.size()),
                  marked ? colour::yellow : colour::white, marked ? colour::black : colour::green);
  };
  put("ptScore: ", score, 45, scoreMarked);
  put("used: ", used, 65, usedMarked);
}

void writeNewRecordMark(TextScreen& screen, const RecordChanges& changes) {
  if (changes.isNew) putStatusText(screen, "new", 38, colour::yellow, colour::black);
}

void clearPointValues(TextScreen& screen) {
  putStatusText(screen, std::string(36, ' '), 45);
}

BoundedText rightAligned(const BoundedText& text, std::size_t width) {
  BoundedText padded;
  // "85" at width 5 gets three blanks; a text of 5 or more gets none.
  for (std::size_t k = text.size(); k < width; ++k) padded.append(' ');
  return padded + text;
}

void writeCells(TextScreen& screen, std::string_view text) {
  // With the cursor at column 78 and the right edge at 80 there is room for 3 characters, so a
  // text of 5 loses its last 2.
  const int room = screen.window.right - screen.cursorX + 1;
  const int count = std::min(static_cast<int>(text.size()), std::max(room, 0));
  if (count <= 0) return;
  // The run lies on one row of the page, so its cells follow each other.
  Cell* cells = &cellAt(screen, screen.cursorX, screen.cursorY);
  for (int k = 0; k < count; ++k) {
    cells[k] = Cell{static_cast<std::uint8_t>(text[static_cast<std::size_t>(k)]), screen.colours};
  }
  // In that case 78 + 3 is held at 80, so a further call would write over the last cell.
  screen.cursorX = std::min(screen.cursorX + count, screen.window.right);
}

}  // namespace quellmar
