// Small pieces several pages write the same way: the record's name in the box of
// the summary frame, the two point values on the bottom row.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/reference_data.hpp"
#include "rules/bounded_text.hpp"
#include "screen/colours.hpp"
#include "screen/text_screen.hpp"
#include "views/view_context.hpp"

namespace quellmar {

// True when a section of `count` records has the record `recordNumber` (from 1).
// The browse loop brings the number down before a page draws; a page draws
// nothing for a record it does not have.
bool hasRecord(std::uint16_t recordNumber, std::uint16_t count);

// The 20 characters of the planet's name as stored, or the marker.
BoundedText planetNameOrMarker(const ReferenceData& ref, std::uint32_t planetId);

// A part's name as its table stores it, or, for a type outside the table, the
// marker: "?" and the type.
BoundedText hullName(const ReferenceData& ref, std::uint32_t hullType);
BoundedText engineName(const ReferenceData& ref, std::uint32_t engineType);
BoundedText beamName(const ReferenceData& ref, std::uint32_t beamType);
BoundedText torpedoName(const ReferenceData& ref, std::uint32_t torpedoType);

// What a value that differs from the older turn's is drawn in instead of the page's
// usual colours (a warning colour is kept).
inline constexpr std::uint8_t markedColours = attributeOf(colour::yellow, colour::black);

// Writes what `write` writes in the marked colours when `marked`, in the current
// colours otherwise; the current colours are the same afterwards.
template <typename Write>
void writeMarked(TextScreen& screen, bool marked, Write write) {
  const std::uint8_t colours = screen.colours;
  if (marked) screen.colours = markedColours;
  write();
  screen.colours = colours;
}

// The changes of the record on show, or none without an older turn.
// `position` is as `ask` takes it: from 0 in the section, or a race.
template <typename Ask, typename Position>
RecordChanges changesOf(const ViewContext& view, Ask ask, Position position) {
  if (view.changes == nullptr) return {};
  return ask(*view.changes, view.result, computeContext(view), position);
}

// At screen column 35, row 7, green on black (marked: yellow on black).
void writeRecordName(TextScreen& screen, std::string_view name, bool marked = false);
// Blanks the name box, for a page that shows no record.
void clearRecordName(TextScreen& screen);

// "ptScore: " and the score at screen column 45, "used: " and the used points at
// column 65, both on row 25, white on green.
// "new" on the status row at column 38, in the marked colours, for a record the
// older turn lacks; nothing otherwise (the browse loop blanks the row each pass).
void writeNewRecordMark(TextScreen& screen, const RecordChanges& changes);

// Each number marked when it changed.
void writePointValues(TextScreen& screen, std::int64_t score, std::int64_t used,
                      bool scoreMarked = false, bool usedMarked = false);
// Blanks row 25 from column 45 to its end: a value of eight digits or more runs
// past column 77, and its tail must not stay under the next record.
void clearPointValues(TextScreen& screen);

// The text after as many blanks as it falls short of `width`; a longer text whole.
BoundedText rightAligned(const BoundedText& text, std::size_t width);

// Writes the text at the cursor in the current colours, each byte as the cell's
// character: a byte from a file is never obeyed as a control, never wraps and
// never scrolls; what passes the window's right edge is cut. The cursor moves on
// past the text, at most to the window's right column.
void writeCells(TextScreen& screen, std::string_view text);

}  // namespace quellmar
