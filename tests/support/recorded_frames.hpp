// What a browse loop hands its display, kept frame by frame, for tests that look at
// the frames in turn; and keys written as one list, characters and scan codes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "screen/display.hpp"
#include "support/scripted_keyboard.hpp"

namespace quellmar::testing {

struct RecordedFrame {
  GridSize size;
  std::vector<Cell> cells;

  const Cell& at(int column, int row) const {
    return cells[static_cast<std::size_t>((row - 1) * size.width + column - 1)];
  }
  // A row's characters, the blanks at its end kept.
  std::string line(int r) const {
    std::string text;
    for (int c = 1; c <= size.width; ++c) text.push_back(static_cast<char>(at(c, r).character));
    return text;
  }
  // A row's characters, the blanks at its end cut.
  std::string row(int r) const {
    std::string text = line(r);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
};

// A display that keeps every frame in `frames`, of any type with a size and cells
// (RecordedFrame, a test's own kind of it, CellGrid); its size is left to the caller.
template <typename Frame>
Display recordingDisplay(std::vector<Frame>& frames) {
  Display display;
  display.present = [&frames](const CellFrame& frame) {
    Frame& kept = frames.emplace_back();
    kept.size = frame.size;
    kept.cells.assign(frame.cells,
                      frame.cells + static_cast<std::size_t>(frame.size.width * frame.size.height));
  };
  return display;
}

// A display that keeps every frame, on a terminal of `size`.
template <typename Frame>
Display recordingDisplay(std::vector<Frame>& frames, const GridSize& size) {
  Display display = recordingDisplay(frames);
  display.size = [&size] { return size; };
  return display;
}

// A character in a list of keys; any other number there is a scan code.
constexpr int typed(char c) {
  return 256 + static_cast<unsigned char>(c);
}

inline void pressKeys(ScriptedKeyboard& keys, std::initializer_list<int> codes) {
  for (int code : codes) {
    if (code > 255) {
      keys.press({static_cast<std::uint8_t>(code - 256)});
    } else {
      keys.pressScan(static_cast<std::uint8_t>(code));
    }
  }
}

}  // namespace quellmar::testing
