// The browse loop: repaint the highlight and the shared fields, let the selected
// section's view draw its record, take one key and act on it, until Esc.
#pragma once

#include <array>

#include "shell/section_cursor.hpp"
#include "views/view_context.hpp"

namespace quellmar {

// A section's view as the loop calls it: it reads and may lower its own numbers.
using SectionView = void (*)(const ViewContext&, SectionCursor&);

struct SectionViews {
  std::array<SectionView, sectionCount> sections;  // [s - 1] for section s
  SectionView storage;                             // the starbases' storage page
};

// The seven view entries of the program.
const SectionViews& programViews();

// One pass: highlight, record-name box, status area, cleared view window, view.
void drawBrowsePass(const ViewContext& view, BrowseState& state, const SectionViews& views);
// Takes one key and acts on it; false after Esc.
bool takeBrowseKey(const ViewContext& view, BrowseState& state, const SectionViews& views);

// Runs from a fresh state until Esc.
void runBrowseLoop(const ViewContext& view, const SectionViews& views = programViews());

}  // namespace quellmar
