// What every view is given: the loaded turn, read only, the older turn's changes
// when one is given, and the screen it draws on. A view has no keyboard; the browse loop alone
// reads keys.
#pragma once

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "data/startup_settings.hpp"
#include "rules/turn_changes.hpp"
#include "screen/text_screen.hpp"

namespace quellmar {

// The turns the frame steps through, by number: set only when there is more than
// the one turn to show.
struct KeptRange {
  bool stepping = false;
  std::uint16_t first = 0;
  std::uint16_t last = 0;
};

struct ViewContext {
  const ResultData& result;
  const ReferenceData& reference;
  const StartupSettings& settings;
  TextScreen& screen;
  // The older turn given with --since, matched record by record; null without it.
  const TurnChanges* changes = nullptr;
  KeptRange kept{};
};

// What the pages ask of each value they draw: the reference files and whether a
// star chart is loaded.
inline ComputeContext computeContext(const ViewContext& view) {
  return {view.reference, view.settings.useXyplan, nullptr};
}

}  // namespace quellmar
