// The storage page of a starbase: the stocked hulls, engines, beam weapons and
// torpedo launchers with their counts, each list followed by a separator. It is
// drawn over the starbase page and shown until the next key.
#include "views/storage_view.hpp"

#include <array>
#include <cstddef>

#include "data/reference_lookup.hpp"
#include "rules/text.hpp"
#include "views/view_text.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

constexpr std::uint16_t lastRow = 12;
constexpr std::uint16_t secondColumn = 40;

// Only where the list before it added a row: an empty list adds no separator.
void checkSeparator(TextScreen& screen, StorageLayout& layout) {
  if (layout.row != layout.rowAtSeparator) {
    placeStorageEntry(screen, layout, "-----------------------------");
  }
  layout.rowAtSeparator = layout.row;
}

// One entry per stocked element i (1-based): the count, a blank and name(i).
template <std::size_t N, typename Name>
void placeList(TextScreen& screen, StorageLayout& layout,
               const std::array<std::uint16_t, N>& storage, Name name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (storage[i] == 0) continue;
    placeStorageEntry(screen, layout,
                      wordText(storage[i]) + " " + name(static_cast<std::uint32_t>(i + 1)));
  }
}

}  // namespace

void placeStorageEntry(TextScreen& screen, StorageLayout& layout, std::string_view text) {
  if (layout.column == secondColumn && layout.row > lastRow) return;
  writeText(screen, text);
  ++layout.row;
  if (layout.row > lastRow && layout.column == 1) {
    layout.column = secondColumn;
    layout.row = 1;
  }
  // Row 13 lies outside the window: the cursor then stays where it is.
  moveCursor(screen, layout.column, layout.row);
}

void showStorageView(const ViewContext& view, std::uint16_t recordNumber) {
  const ResultData& result = view.result;
  TextScreen& screen = view.screen;
  if (!hasRecord(recordNumber, result.starbaseCount) || recordNumber > starbaseCapacity) {
    return;
  }
  const StarbaseRecord& base = result.starbaseRecords[recordNumber - 1];
  writeRecordName(screen, planetNameOrMarker(view.reference, base.planetId));

  clearWindow(screen);
  writeText(screen, "Starbase storage:");
  writeLine(screen);
  const ReferenceData& ref = view.reference;
  // Hull slot i holds the hull that the player of the turn lists in slot i, whoever
  // owns the base. An unknown player gives hull 0, shown, like any unknown hull,
  // as a marker with its count.
  const HullSlots* slots = findHullSlots(ref, result.turnInfo.player);
  StorageLayout layout;
  placeList(screen, layout, base.hullStorage, [&](std::uint32_t slot) {
    const std::uint16_t hull = slots != nullptr ? (*slots)[slot - 1] : 0;
    return hullName(ref, hull);
  });
  checkSeparator(screen, layout);
  placeList(screen, layout, base.engineStorage,
            [&](std::uint32_t type) { return engineName(ref, type); });
  checkSeparator(screen, layout);
  placeList(screen, layout, base.beamStorage,
            [&](std::uint32_t type) { return beamName(ref, type); });
  checkSeparator(screen, layout);
  placeList(screen, layout, base.torpedoStorage,
            [&](std::uint32_t type) { return torpedoName(ref, type); });
  setWindow(screen, 3, 13, 78, 24);
}

}  // namespace quellmar
