#include "shell/browse_loop.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include "screen/keyboard.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

constexpr std::uint16_t lastRecordAsked = 32767;  // End: the view brings it down

struct BrowseKey {
  bool extended;
  std::uint8_t code;
  void (*act)(const ViewContext&, BrowseState&, const SectionViews&);
};

void toFirst(const ViewContext&, BrowseState& state, const SectionViews&) {
  currentRecord(state) = 1;
}
void toLast(const ViewContext&, BrowseState& state, const SectionViews&) {
  currentRecord(state) = lastRecordAsked;
}
void sectionUp(const ViewContext&, BrowseState& state, const SectionViews&) {
  if (state.currentSection > 1) --state.currentSection;
}
void sectionDown(const ViewContext&, BrowseState& state, const SectionViews&) {
  if (state.currentSection < sectionCount) ++state.currentSection;
}
void recordBack(const ViewContext&, BrowseState& state, const SectionViews&) {
  if (currentRecord(state) > 1) --currentRecord(state);
}
void recordOn(const ViewContext&, BrowseState& state, const SectionViews&) {
  // No bound here, the view clamps; only the counter's own end is kept.
  if (currentRecord(state) < std::numeric_limits<std::uint16_t>::max()) ++currentRecord(state);
}
void pageBack(const ViewContext&, BrowseState& state, const SectionViews&) {
  if (state.currentSection == section::messages && state.cursor.messagePage > 0) {
    --state.cursor.messagePage;
  }
}
void pageOn(const ViewContext&, BrowseState& state, const SectionViews&) {
  if (state.currentSection == section::messages && state.cursor.messagePage < lastMessagePage) {
    ++state.cursor.messagePage;
  }
}
void showStorage(const ViewContext& view, BrowseState& state, const SectionViews& views) {
  if (state.currentSection == section::starbases) views.storage(view, state.cursor);
}

constexpr BrowseKey browseKeys[] = {
    {true, scan::home, toFirst},     {true, scan::end, toLast},      {true, scan::up, sectionUp},
    {true, scan::down, sectionDown}, {true, scan::left, recordBack}, {true, scan::right, recordOn},
    {true, scan::pageUp, pageBack},  {true, scan::pageDown, pageOn}, {false, 'S', showStorage},
    {false, 's', showStorage},
};

std::uint16_t& record(SectionCursor& cursor, int sectionNumber) {
  return cursor.recordNumber[static_cast<std::size_t>(sectionNumber - 1)];
}

}  // namespace

const SectionViews& programViews() {
  static const SectionViews views{
      {
          [](const ViewContext& v, SectionCursor& c) { showShipView(v, record(c, 1)); },
          [](const ViewContext& v, SectionCursor& c) { showPlanetView(v, record(c, 2)); },
          [](const ViewContext& v, SectionCursor& c) { showStarbaseView(v, record(c, 3)); },
          [](const ViewContext& v, SectionCursor& c) { showTargetView(v, record(c, 4)); },
          [](const ViewContext& v, SectionCursor& c) {
            showMessageView(v, record(c, 5), c.messagePage);
          },
          [](const ViewContext& v, SectionCursor& c) { showCombatView(v, record(c, 6)); },
          [](const ViewContext& v, SectionCursor& c) { showScoreView(v, record(c, 7)); },
      },
      [](const ViewContext& v, SectionCursor& c) { showStorageView(v, record(c, 3)); },
  };
  return views;
}

void drawBrowsePass(const ViewContext& view, BrowseState& state, const SectionViews& views) {
  TextScreen& screen = view.screen;
  for (int s = 1; s <= sectionCount; ++s) paintBar(screen, 2, s + 4, 20, 2, 0);
  paintBar(screen, 2, state.currentSection + 4, 20, 15, 4);
  putText(screen, std::string(20, ' '), 35, 7, 2, 0);
  // To the row's end, not only the views' 33 columns: a point value of eight digits
  // or more runs past column 77, and its tail must not stay under the next record.
  putText(screen, std::string(36, ' '), 45, 25, 15, 2);
  clearWindow(screen);
  views.sections[static_cast<std::size_t>(state.currentSection - 1)](view, state.cursor);
}

bool takeBrowseKey(const ViewContext& view, BrowseState& state, const SectionViews& views) {
  std::uint8_t code = view.keyboard.waitForKey();
  const bool extended = code == 0;
  if (extended) {
    code = view.keyboard.waitForKey();
  } else if (code == escapeKey) {
    return false;
  }
  for (const BrowseKey& key : browseKeys) {
    if (key.extended == extended && key.code == code) {
      key.act(view, state, views);
      break;
    }
  }
  return true;
}

void runBrowseLoop(const ViewContext& view, const SectionViews& views) {
  BrowseState state;
  do {
    drawBrowsePass(view, state, views);
  } while (takeBrowseKey(view, state, views));
}

}  // namespace quellmar
