// The browse loop: draw the open page over the frame, present it, read one key
// and hand it to the open page, the section's page and the frame's keys in turn,
// until a key ends the browsing. It is the only place that reads keys, and it
// knows no page by name (see page.hpp).
#pragma once

#include "screen/display.hpp"
#include "screen/keyboard.hpp"
#include "shell/browse_state.hpp"
#include "shell/page.hpp"
#include "shell/program_pages.hpp"
#include "views/view_context.hpp"

namespace quellmar {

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
// Reads one key and acts on it; false after a key that ends the browsing.
bool takeBrowseKey(const ViewContext& view, BrowseState& state, BrowsePages& pages,
                   const Keyboard& keyboard);

// Runs from a fresh state, with the pages given (the program's by default), until
// a key ends the browsing.
void runBrowseLoop(const ViewContext& view, const Keyboard& keyboard, const Display& display = {},
                   BrowsePages pages = {});

}  // namespace quellmar
