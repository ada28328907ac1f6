// A loaded turn built in memory for view tests: fill the records, then draw.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "data/startup_settings.hpp"
#include "screen/text_screen.hpp"
#include "shell/browse_loop.hpp"
#include "support/screen_reading.hpp"
#include "support/scripted_keyboard.hpp"
#include "views/view_context.hpp"

namespace quellmar::testing {

struct ViewFixture {
  ViewFixture() = default;
  ViewFixture(const ViewFixture&) = delete;  // the keyboard points into the fixture
  ViewFixture& operator=(const ViewFixture&) = delete;

  // On the heap: a full ResultData is far too large for a test's stack.
  std::unique_ptr<ResultData> result = std::make_unique<ResultData>();
  std::unique_ptr<ReferenceData> reference = std::make_unique<ReferenceData>();
  StartupSettings settings;
  TextScreen screen = browseScreen();  // as the program browses
  ScriptedKeyboard keys;
  Keyboard keyboard = keys.keyboard();

  ViewContext context() { return ViewContext{*result, *reference, settings, screen}; }

  // The record number of a section as the browse loop brings it down before a pass.
  std::uint16_t clampedByTheLoop(int sectionNumber, std::uint16_t record) {
    return std::min(record, lastRecordOf(context(), sectionNumber));
  }
};

}  // namespace quellmar::testing
