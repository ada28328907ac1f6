// The browse loop's state: the selected section and, per section, the record on
// show, so that each section keeps its place while the user moves between them;
// the page open over the section, and the grid a page on the whole terminal is
// drawn into. The state a page owns is the page's (program_pages.hpp).
#pragma once

#include <array>
#include <cstdint>

#include "rules/sections.hpp"
#include "screen/display.hpp"

namespace quellmar {

struct Page;

inline constexpr std::uint16_t lastMessagePage = 10;

struct SectionCursor {
  std::uint16_t messagePage = 0;  // 0 to 10, further on a long message; read by its view
  std::array<std::uint16_t, sectionCount> recordNumber{1, 1, 1, 1, 1, 1, 1};  // [s - 1]
};

struct BrowseState {
  SectionCursor cursor;
  int currentSection = section::ships;
  const Page* openPage = nullptr;  // over the section's page; null for none
  GridSize terminalSize;           // as the display reported it before this pass
  bool plainGlyphs = false;        // the display shows ASCII only
  CellGrid wholeTerminal;          // drawn by an open page that uses the whole terminal
};

inline std::uint16_t& currentRecord(BrowseState& state) {
  return state.cursor.recordNumber[static_cast<std::size_t>(state.currentSection - 1)];
}

inline std::uint16_t recordOf(const SectionCursor& cursor, int sectionNumber) {
  return cursor.recordNumber[static_cast<std::size_t>(sectionNumber - 1)];
}

}  // namespace quellmar
