// The browse loop: draw the open page over the frame, present it, read one key
// and let the open page or the loop's key table act on it, until Esc. It is the
// only place that reads keys (see page.hpp).
#pragma once

#include <array>

#include "screen/display.hpp"
#include "screen/keyboard.hpp"
#include "shell/page.hpp"
#include "shell/section_cursor.hpp"
#include "views/view_context.hpp"

namespace quellmar {

struct BrowsePages {
  std::array<Page, sectionCount> sections;  // [s - 1] for section s
  Page storage;                             // the starbases' storage page, over section 3
};

// The pages of the program.
const BrowsePages& programPages();

// The page model as the program browses in it, for the program, the fuzzer and the
// tests alike: every text comes from a file or is plain, so the bytes 7, 8, 10 and
// 13 show as their glyphs instead of being obeyed.
TextScreen browseScreen();

// The section's last record (at least 1); the loop brings the record number down
// to it before each pass, so that End shows the last record.
std::uint16_t lastRecordOf(const ViewContext& view, int sectionNumber);

// One pass: highlight, record-name box, status area, cleared view window, the
// section's page and the page open over it; or the open page on the whole terminal.
void drawBrowsePass(const ViewContext& view, BrowseState& state, const BrowsePages& pages,
                    const KeyWaiting& keyWaiting);
// Hands the display what the pass drew.
void presentBrowsePass(const ViewContext& view, const BrowseState& state, const Display& display);
// Reads one key and acts on it; false after Esc.
bool takeBrowseKey(const ViewContext& view, BrowseState& state, const BrowsePages& pages,
                   const Keyboard& keyboard);

// Runs from a fresh state until Esc.
void runBrowseLoop(const ViewContext& view, const Keyboard& keyboard, const Display& display = {},
                   const BrowsePages& pages = programPages());

}  // namespace quellmar
