// The seven sections, numbered as the menu lists them: the pages, the lists and
// the find all number them so.
#pragma once

namespace quellmar {

inline constexpr int sectionCount = 7;

namespace section {
inline constexpr int ships = 1;
inline constexpr int planets = 2;
inline constexpr int starbases = 3;
inline constexpr int targets = 4;
inline constexpr int messages = 5;
inline constexpr int combats = 6;
inline constexpr int scores = 7;
}  // namespace section

}  // namespace quellmar
