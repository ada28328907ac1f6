// A page of the viewer: it draws itself into the page model and answers the keys
// the browse loop gives it. The seven sections of the frame are pages, and so is
// every page opened over them: the starbases' storage (program_pages.cpp), the
// find prompt, its answer and the help page (find_pages.cpp) and the star chart
// on the whole terminal (chart_page.cpp). Pages are plain tables of functions;
// the state they show lives in `BrowseState`.
//
// The loop is the only place that reads keys. A page never waits for one: it is
// drawn, the loop presents the result, reads one key and hands it to the open
// page first (or, with none open, to the section's page). A page that computes
// for long looks between its steps whether a key is waiting, through the
// `keyWaiting` it is given, and leaves the rest undrawn for the next key.
//
// Adding a page:
// - A page over the view window, opened by a key and closed by the next (the help
//   page): a `Page` whose `draw` writes into the view window after the section
//   has been drawn, and whose `answer` returns `closePassed` (the key then acts
//   as usual, as the storage page does) or `close` (the key is used up). Open it
//   from a key of the loop's table by setting `state.openPage`.
// - A prompt on the status row 25 that takes typed characters (the find prompt):
//   keep the typed text in a member of `BrowseState`; `answer` adds a character
//   and returns `handled`, returns `close` on Esc or Enter after acting, and
//   `passed` for a key it has no use for; `draw` writes row 25 and may show the
//   cursor there.
// - A page on the whole terminal at its size (the star chart): set `drawWhole`.
//   The loop then sizes `state.wholeTerminal` to the terminal, calls `drawWhole`
//   instead of drawing the frame, and presents that grid instead of the page
//   model. `state.terminalSize` is the terminal's size; after a resize the loop
//   draws the page again at the new size. The frame is drawn again, as it was,
//   once the page closes.
#pragma once

#include <cstdint>

#include "screen/display.hpp"
#include "screen/keyboard.hpp"
#include "shell/section_cursor.hpp"
#include "views/view_context.hpp"

namespace quellmar {

// A key as the loop read it: a character, or (extended) the PC scan code that
// followed a 0.
struct Key {
  bool extended = false;
  std::uint8_t code = 0;
  friend bool operator==(const Key&, const Key&) = default;
};

enum class KeyAnswer : std::uint8_t {
  handled,      // the page used the key and stays open
  passed,       // the page has no use for it: the loop acts on it as usual
  close,        // the page is done and has used the key up
  closePassed,  // the page is done; the loop then acts on the key as usual
};

struct Page {
  // Into the 80 x 25 page model, after the loop has drawn the frame's fields and
  // (for a page opened over a section) the section's own page.
  void (*draw)(const ViewContext& view, const BrowseState& state, const KeyWaiting& keyWaiting);
  // Null for a page of the page model. Otherwise draws the whole terminal into
  // `grid`, which the loop has made the terminal's size and blanked.
  void (*drawWhole)(const ViewContext& view, const BrowseState& state, CellGrid& grid,
                    const KeyWaiting& keyWaiting) = nullptr;
  // Null: every key is passed to the loop.
  KeyAnswer (*answer)(const ViewContext& view, BrowseState& state, Key key) = nullptr;
};

// The `answer` of a page closed by the next key, which then acts as usual.
inline KeyAnswer closeAndPassTheKey(const ViewContext&, BrowseState&, Key) {
  return KeyAnswer::closePassed;
}

}  // namespace quellmar
