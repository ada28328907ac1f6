// A page of the viewer: it draws itself and answers the keys the browse loop
// gives it. The seven sections of the frame are pages (section_pages.cpp), and so
// is every page opened over them: the starbases' storage, the find prompt and its
// answer (find_pages.cpp), and on the whole terminal the help page
// (help_page.cpp), the star chart (chart_page.cpp), a section's list
// (list_page.cpp), the report page (report_page.cpp), a record's history
// (record_history_page.cpp) and the score race (score_race_page.cpp); the notice
// of a turn that could not be loaded (turn_step_keys.cpp) stands on the status
// row. Pages are plain tables
// of functions. Every page, and the state each page owns, is held in one `BrowsePages`
// (program_pages.hpp), which the loop keeps for the whole run and hands to every
// page function; the loop's own `BrowseState` holds only the frame's place (the
// section, each section's record and the message page) and the page now open.
//
// The loop is the only place that reads keys. A page never waits for one: it is
// drawn, the loop presents the result, reads one key and hands it to the open
// page first, then (if that page passes it) to the current section's page, then
// (if passed again) to the frame's key table (frame_keys.cpp). A page that
// computes for long looks between its steps whether a key is waiting, through
// `drawing.keyWaiting`, and leaves the rest undrawn for the next key.
//
// Keys are answered from key tables (key_table.hpp): a `KeyLine<Target>` is one
// line of the help page with its help texts (`KeyHelp`: the help page's keys and
// line, the README's and the manual page's) and up to eight `KeyBinding`s of a
// key to an act `KeyAnswer act(Target&)`, where `Target` is a small struct of
// what the page's keys act on. `answerKey(table, target, key)` does the act bound
// to the key, or gives nothing. Every table is registered once, with its
// headings, in `keyTables()` (program_pages.cpp); the help page, the README's key
// tables and the manual page's KEYS section are written from that list
// (key_reference.cpp), and a test walks every table in it (no key twice, every
// line bound, every key text clear of its help).
//
// Adding a page over the frame (drawn into the 80 x 25 page model after the
// section's page, as the storage page is):
// 1. One file, src/shell/NAME_page.cpp with its header, defining `Page
//    NAMEPage()`: a `Page` with `draw` writing into `drawing.view.screen` (the
//    view window, rows 13 to 24, or the status row 25 through views/status_row.hpp
//    as the find prompt does), `answer` returning `handled` (used, stays open),
//    `passed` (the section page and the frame's keys then act on it), `close`
//    (done, key used up) or `closePassed` (done, the key then acts as usual), and,
//    if the page must prepare anything when it opens, `open`. State the page owns
//    (a typed text, a scroll position) is a small struct defined in that header.
// 2. In program_pages.hpp: one `Page` member `NAME` of `BrowsePages` initialised
//    with `NAMEPage()`, and, if the page has state, one member `NAMEState` of its
//    struct. The page's functions reach their state as `pages.NAMEState` and open
//    other pages with `openPage(view, state, pages, pages.OTHER)`.
// 3. One line in the frame's key table (frame_keys.cpp): its help texts and the
//    binding of its key to `opens<&BrowsePages::NAME>`.
// 4. The file in src/CMakeLists.txt. Nothing in the browse loop changes. Then run
//    `build/quellmar-key-reference README.md man/quellmar.1`, which writes the
//    README's key tables and the manual page's KEYS section anew; the help page
//    lists the new line by itself.
//
// Adding a page on the whole terminal (as the chart, the list and the report page
// are): the same, with `wholeTerminal = true` in the `Page`. Its `draw` then gets
// `drawing.wholeTerminal`, a grid the loop has made the terminal's size, at least
// 80 x 25 (a smaller terminal shows its size notice instead), and blanked, and
// draws into it instead of the page model; the loop presents that grid instead of
// the frame, draws the page again at the new size after a resize, and draws the
// frame again, as it was, once the page closes. Such a page has keys of its own:
// - in NAME_page.cpp, `struct NAMEKeyTarget { BrowseState& state; NAMEPageState&
//   page; };`, its acts `KeyAnswer act(NAMEKeyTarget&)`, and
//   `constexpr KeyLine<NAMEKeyTarget> NAMEKeys[] = {{{{"keys", "what"}, "Named",
//   "README line", "manual paragraph"}, {{{{false, 'x'}, act}, ...}}}, ...};`;
// - its `answer` returns `answerKey(NAMEKeys, target, key).value_or(KeyAnswer::handled)`
//   (every other key does nothing while it is open);
// - `RegisteredKeyTable NAMEKeyTable()` declared in its header, returning its
//   headings (the help page's, the README table's, the manual page's subsection
//   and the troff that closes it) and `listedKeys(NAMEKeys)`;
// - one entry `NAMEKeyTable()` in `keyTables()` (program_pages.cpp), in the place
//   the help page lists it.
#pragma once

#include <cstdint>

#include "screen/display.hpp"
#include "screen/keyboard.hpp"
#include "shell/browse_state.hpp"
#include "views/view_context.hpp"

namespace quellmar {

struct BrowsePages;

// A key as the loop read it: a character, or (extended) the PC scan code that
// followed a 0.
struct Key {
  bool extended = false;
  std::uint8_t code = 0;
  friend bool operator==(const Key&, const Key&) = default;
};

enum class KeyAnswer : std::uint8_t {
  handled,      // the page used the key and stays open
  passed,       // the page has no use for it: the loop hands it on as usual
  close,        // the page is done and has used the key up
  closePassed,  // the page is done; the loop then hands the key on as usual
};

// What a page draws with.
struct PageDrawing {
  const ViewContext& view;
  const BrowseState& state;
  const BrowsePages& pages;
  const KeyWaiting& keyWaiting;
  // For a page on the whole terminal: the grid at the terminal's size, blank.
  // Null for a page of the page model, which draws into `view.screen`.
  CellGrid* wholeTerminal = nullptr;
};

struct Page {
  bool wholeTerminal = false;  // drawn on the whole terminal instead of the frame
  // Null: nothing to prepare. Called when a key opens the page, before its draw.
  void (*open)(const ViewContext& view, BrowseState& state, BrowsePages& pages) = nullptr;
  // Over the frame: after the loop has drawn the frame's fields and (for a page
  // opened over a section) the section's own page.
  void (*draw)(const PageDrawing& drawing) = nullptr;
  // Null: every key is passed on.
  KeyAnswer (*answer)(const ViewContext& view, BrowseState& state, BrowsePages& pages,
                      Key key) = nullptr;
  // Null: pasted text does nothing here. A character of a paste: the loop hands
  // it to the open page alone, never as a key, so that pasted text cannot act.
  void (*paste)(BrowsePages& pages, std::uint8_t character) = nullptr;
  // Null: nothing to bring into range. For a section's page, called before each
  // pass draws it, once the record is brought down to the section's last: brings
  // the page's own place (the message page) into range of the record on show.
  void (*settle)(const ViewContext& view, BrowseState& state) = nullptr;
};

// The size of the grid a page on the whole terminal draws into: the terminal's,
// or 80 x 25 when it is smaller in either way, which has the terminal show its
// size notice until it is large enough.
inline GridSize pageGridSize(GridSize terminal) {
  const bool tooSmall = terminal.width < screenColumns || terminal.height < screenRows;
  return tooSmall ? GridSize{} : terminal;
}

// Opens `page` (one of `pages`) over the current section: its `open` step, then
// it is the page the loop draws and hands keys to first.
inline void openPage(const ViewContext& view, BrowseState& state, BrowsePages& pages,
                     const Page& page) {
  if (page.open != nullptr) page.open(view, state, pages);
  state.openPage = &page;
}

// The `answer` of a page closed by the next key, which then acts as usual.
inline KeyAnswer closeAndPassTheKey(const ViewContext&, BrowseState&, BrowsePages&, Key) {
  return KeyAnswer::closePassed;
}

// The `answer` of a page closed by the next key, which does nothing else.
inline KeyAnswer closeUsingTheKey(const ViewContext&, BrowseState&, BrowsePages&, Key) {
  return KeyAnswer::close;
}

}  // namespace quellmar
