// What every view is given: the loaded turn, read only, and the screen it draws
// on. A view has no keyboard; the browse loop alone reads keys.
#pragma once

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "data/startup_settings.hpp"
#include "screen/text_screen.hpp"

namespace quellmar {

struct ViewContext {
  const ResultData& result;
  const ReferenceData& reference;
  const StartupSettings& settings;
  TextScreen& screen;
};

}  // namespace quellmar
