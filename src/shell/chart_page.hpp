// The star chart as a page on the whole terminal, opened over the frame by C or c
// in any section. It draws at the terminal's size (at least 80 x 25; a smaller
// terminal gets the size notice) and answers its own keys: the arrows and h, j,
// k, l move the cursor, PgUp and + zoom in, PgDn and - out, Home goes back to
// where it opened, Tab and Shift-Tab choose among the objects of the cursor's
// cell, M measures the way from the chosen one (or the cursor's position), Enter
// shows the chosen one (or the first own ship or planet there) in the frame, or
// a last-seen target's history, R shows the reach rings, T the threats, H the
// history overlay, ] and [ go to the next and previous own ship, } and { to the
// next and previous target, and Esc, C, c and q close it.
// The frame comes back as it was.
#pragma once

#include "shell/key_table.hpp"
#include "views/chart_view.hpp"

namespace quellmar {

// What the chart page owns: set up afresh on the frame's current record each time
// it opens, at the zoom step it was closed at.
struct ChartPageState {
  StarChartState chart;  // cursor, zoom, the objects on the map
};

Page chartPage();

// The chart's own keys, for the registry.
RegisteredKeyTable chartKeyTable();

}  // namespace quellmar
