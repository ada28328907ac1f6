// The Targets page: one foreign ship in sight, its owner, hull, mass, position,
// heading and speed. With a star chart the position is filled in last, in words,
// and only while no key is waiting; the page never takes a key.
#include <cstdint>

#include "data/reference_lookup.hpp"
#include "rules/location_text.hpp"
#include "rules/text.hpp"
#include "views/view_text.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

constexpr char degreeSign = static_cast<char>(248);

void writeTargetLines(TextScreen& screen, const ViewContext& view, const TargetRecord& target,
                      const RecordChanges& changes) {
  const auto changed = [&](std::string_view field) { return hasChanged(changes, field); };
  writeText(screen, "ID     ");
  writeNumber(screen, target.id);
  writeLine(screen);

  writeText(screen, "Owner: ");
  writeMarked(screen, changed("owner"),
              [&] { writeText(screen, raceName(view.reference, target.owner)); });
  writeLine(screen);

  writeText(screen, "Hull:  ");
  writeText(screen, hullName(view.reference, target.hullType));
  writeLine(screen);
  writeLine(screen);

  // The mass is kept by ship number; a number off the table shows the marker in
  // place of a mass, without the unit, so it cannot be read as one.
  writeText(screen, "Mass:  ");
  if (const ShipPosition* position = findShipPosition(view.result, target.id)) {
    writeNumber(screen, position->mass);
    writeText(screen, " kt");
  } else {
    writeText(screen, markerText(target.id, 0));
  }
  writeLine(screen);
  writeLine(screen);

  if (view.settings.useXyplan) {
    writeText(screen, "Location: ...wait...");
  } else {
    writeText(screen, "Location: (");
    writeMarked(screen, changed("x"), [&] { writeNumber(screen, target.x); });
    writeText(screen, ",");
    writeMarked(screen, changed("y"), [&] { writeNumber(screen, target.y); });
    writeText(screen, ")");
  }
  writeLine(screen);

  if (target.course == unknownCourse) {
    writeText(screen, "Course:   ");
    writeMarked(screen, changed("course"), [&] { writeText(screen, "unknown"); });
  } else {
    writeText(screen, "Course:   ");
    writeMarked(screen, changed("course"), [&] {
      writeNumber(screen, target.course);
      writeChar(screen, degreeSign);
    });
  }
  writeLine(screen);

  writeText(screen, "Speed:    Warp ");
  writeMarked(screen, changed("warp"), [&] { writeNumber(screen, target.warp); });
  writeLine(screen);
}

}  // namespace

void showTargetView(const ViewContext& view, std::uint16_t recordNumber,
                    const KeyWaiting& keyWaiting) {
  const ResultData& result = view.result;
  const TargetRecord* target = entryOrNull(result.targetRecords, recordNumber);
  if (!hasRecord(recordNumber, result.targetCount) || target == nullptr) return;
  TextScreen& screen = view.screen;

  const RecordChanges changes = changesOf(view, targetChanges, recordNumber - 1u);
  writeNewRecordMark(screen, changes);
  writeRecordName(screen, trimName(fieldText(target->name)), hasChanged(changes, "name"));
  writeTargetLines(screen, view, *target, changes);

  moveCursor(screen, 1, 7);
  if (!view.settings.useXyplan || keyWaiting()) return;
  const BoundedText location = locationText(view.reference, target->x, target->y);
  writeText(screen, "Location: ");
  writeMarked(screen, hasChanged(changes, "location"), [&] { writeText(screen, location); });
  writeLine(screen);
}

}  // namespace quellmar
