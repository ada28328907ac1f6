// The storage page of a starbase: the stocked hulls, engines, beam weapons and
// torpedo launchers with their counts, each list followed by a separator. It
// waits, after drawing, until a key is waiting and leaves that key for the loop.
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

template <typename Spec, std::size_t N, typename Find>
void placeList(const ViewContext& view, StorageLayout& layout,
               const std::array<std::uint16_t, N>& storage, Find find) {
  for (std::size_t i = 0; i < N; ++i) {
    if (storage[i] == 0) continue;
    const auto type = static_cast<std::uint32_t>(i + 1);
    const Spec* spec = find(view.reference, type);
    const BoundedText entry =
        wordText(storage[i]) + " " + nameOrMarker(spec != nullptr ? &spec->name : nullptr, type);
    placeStorageEntry(view.screen, layout, entry);
  }
}

// Slot i holds the hull that the player of the turn lists in slot i, whoever owns
// the base. An unknown player gives hull 0, shown, like an unknown hull, as a marker.
void placeHulls(const ViewContext& view, StorageLayout& layout, const StarbaseRecord& base) {
  const HullSlots* slots = findHullSlots(view.reference, view.result.turnInfo.player);
  for (std::size_t i = 0; i < base.hullStorage.size(); ++i) {
    if (base.hullStorage[i] == 0) continue;
    const std::uint16_t hullType = slots != nullptr ? (*slots)[i] : 0;
    const HullSpec* hull = findHull(view.reference, hullType);
    const BoundedText entry = wordText(base.hullStorage[i]) + " " +
                              nameOrMarker(hull != nullptr ? &hull->name : nullptr, hullType);
    placeStorageEntry(view.screen, layout, entry);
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

void showStorageView(const ViewContext& view, std::uint16_t& recordNumber) {
  const ResultData& result = view.result;
  TextScreen& screen = view.screen;
  if (!clampRecordNumber(recordNumber, result.starbaseCount) || recordNumber > starbaseCapacity) {
    return;
  }
  const StarbaseRecord& base = result.starbaseRecords[recordNumber - 1];
  writeRecordName(screen, planetNameOrMarker(view.reference, base.planetId));

  clearWindow(screen);
  writeText(screen, "Starbase storage:");
  writeLine(screen);
  StorageLayout layout;
  placeHulls(view, layout, base);
  checkSeparator(screen, layout);
  placeList<EngineSpec>(view, layout, base.engineStorage, findEngine);
  checkSeparator(screen, layout);
  placeList<BeamSpec>(view, layout, base.beamStorage, findBeam);
  checkSeparator(screen, layout);
  placeList<TorpSpec>(view, layout, base.torpedoStorage, findTorpedo);
  setWindow(screen, 3, 13, 78, 24);

  view.keyboard.waitUntilKeyWaiting();
}

}  // namespace quellmar
