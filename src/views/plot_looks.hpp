// How the score race looks: each race's mark and colour, and the plot's bars,
// dots and axes, each as a code page 437 glyph for a terminal that shows Unicode
// and a plain ASCII one, in the same looks as the star chart's.
#pragma once

#include <array>
#include <cstddef>

#include "data/reference_data.hpp"
#include "views/chart_looks.hpp"

namespace quellmar {

// [r - 1] for race r: a mark and a colour of its own. The player's own race is
// drawn in white (`ownRaceColour`) instead, so that its line stands out.
inline constexpr std::array<LookGlyphs, raceCount> raceLooks = {{
    {0x04, '#', colour::lightRed, colour::black, colour::lightRed},          // diamond
    {0x05, '%', colour::lightGreen, colour::black, colour::lightGreen},      // club
    {0x06, '&', colour::yellow, colour::black, colour::yellow},              // spade
    {0x03, '@', colour::lightBlue, colour::black, colour::lightBlue},        // heart
    {0xFE, '*', colour::lightMagenta, colour::black, colour::lightMagenta},  // square
    {0x07, 'o', colour::lightCyan, colour::black, colour::lightCyan},        // bullet
    {0x09, 'O', colour::red, colour::black, colour::red},                    // ring
    {0x0F, 'x', colour::green, colour::black, colour::green},                // sun
    {0x1E, '^', colour::brown, colour::black, colour::brown},                // triangle up
    {0x1F, 'v', colour::magenta, colour::black, colour::magenta},            // triangle down
    {0xE9, '=', colour::cyan, colour::black, colour::cyan},                  // theta
}};
inline constexpr int ownRaceColour = colour::white;

enum class PlotLook : std::uint8_t { bar, halfBar, dot, axisUp, axisAcross, axisCorner, tick };

// In the order of PlotLook; the colours are a race's where it draws one.
inline constexpr LookGlyphs plotLooks[] = {
    {0xDB, '#', colour::lightGrey, colour::black, colour::lightGrey},  // bar: full block
    {0xDC, '_', colour::lightGrey, colour::black, colour::lightGrey},  // its top half row
    {0xFA, '.', colour::lightGrey, colour::black, colour::lightGrey},  // between two points
    {0xB3, '|', colour::lightGrey, colour::black, colour::lightGrey},  // the value axis
    {0xC4, '-', colour::lightGrey, colour::black, colour::lightGrey},  // the turn axis
    {0xC0, '+', colour::lightGrey, colour::black, colour::lightGrey},  // where they meet
    {0xB4, '+', colour::lightGrey, colour::black, colour::lightGrey},  // a labelled value
};
static_assert(std::size(plotLooks) == static_cast<std::size_t>(PlotLook::tick) + 1);

inline const LookGlyphs& looksOf(PlotLook look) {
  return plotLooks[static_cast<std::size_t>(look)];
}

}  // namespace quellmar
