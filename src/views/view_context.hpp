// What every view is given: the loaded turn, read only, and the screen and
// keyboard it draws on and looks at. Views never take a key.
#pragma once

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "data/startup_settings.hpp"
#include "screen/keyboard.hpp"
#include "screen/text_screen.hpp"

namespace quellmar {

struct ViewContext {
  const ResultData& result;
  const ReferenceData& reference;
  const StartupSettings& settings;
  TextScreen& screen;
  const Keyboard& keyboard;
};

}  // namespace quellmar
