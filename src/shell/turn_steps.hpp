// The turns the viewer steps through with < and >, oldest first: the older turn of
// --since and the turn file (two turns), or the turns a history database keeps. A
// turn is loaded when it is first needed, or ahead of the next step while no key is
// waiting, and let go again once it is more than two before the shown turn or more
// than one after it, unless it was given loaded. The frame always shows one of
// them, its marks comparing it with the turn before it.
//
// For other pages that need the kept turns (a plot across turns, tracks on the
// chart): `keptTurnCount`, `keptTurnNumber` and `peekTurn` read any kept turn
// without changing what is shown; `pages.steps` is null when only one turn is
// loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/load_error.hpp"
#include "data/result_data.hpp"
#include "data/result_loader.hpp"
#include "rules/turn_changes.hpp"
#include "screen/keyboard.hpp"
#include "shell/browse_state.hpp"
#include "views/view_context.hpp"

namespace quellmar {

struct StepTurn {
  std::uint16_t number = 0;             // the turn's number, as its file says
  const ResultData* result = nullptr;   // null while not loaded
  std::unique_ptr<ResultData> owned{};  // what `result` points to when loaded here
  bool given = false;                   // loaded before browsing: never let go
  bool failedAhead = false;             // a load ahead failed: left for a step to report
};

// Loads kept turn `index` into `into`; the error names the turn and its source.
using StepTurnLoader = std::function<LoadStatus(std::size_t index, ResultData& into)>;
// Loads only the sections `wanted` names of kept turn `index`; the rest of `into`
// is left as it was.
using StepSectionLoader =
    std::function<LoadStatus(std::size_t index, SectionSet wanted, ResultData& into)>;

// Begins one read of the turns' source for several loads, ended when the returned
// guard goes.
using StepReadTogether = std::function<std::shared_ptr<void>()>;

struct TurnSteps {
  std::vector<StepTurn> turns;     // oldest first; never empty while browsing
  StepTurnLoader load;             // for the turns not given; empty when all are
  StepSectionLoader loadSections;  // for a look at part of a turn; empty: `load` serves
  StepReadTogether readTogether;   // for a walk through many turns; empty: none needed
  std::size_t shown = 0;           // into `turns`
  TurnChanges changes;             // the shown turn against the one before it
  std::string failure;             // why the last step could not load its turn
  // What < on the first turn says: older turns are kept without their files. Empty:
  // there are none, and the key does nothing there.
  std::string beforeFirst;
};

// --since: the older turn and the turn file, the newer one shown.
TurnSteps sinceSteps(std::unique_ptr<ResultData> older, const ResultData& newer);

// Puts turn `index` on show with the one before it loaded and matched, and lets
// go of the others that were loaded on the way. False, with `failure` set, when a
// turn needed cannot be loaded: nothing then changes.
bool showTurn(TurnSteps& steps, std::size_t index);

// While no key is waiting, loads what the next < or > would load: the turn before
// the compared one and the turn after the shown one, so that a step only matches
// and draws. A turn that fails to load is not tried again ahead; the step that
// needs it says why.
void loadAhead(TurnSteps& steps, const KeyWaiting& keyWaiting);

// Shows turn `index` and keeps each section on its record: the same ship, planet,
// base or target where the turn has it; else for ships and targets the one nearest
// to where it was (equally near: the lowest ID), and otherwise the same record
// number (the pass brings it into range); messages, combats and scores keep theirs.
bool stepTo(TurnSteps& steps, std::size_t index, BrowseState& state);

// What the pages are given: the shown turn and its changes in place of the turn
// `base` names, with the range of kept turns. `base` itself without steps.
ViewContext shownView(const ViewContext& base, const TurnSteps* steps);

// Held by a page while it walks through the kept turns with peekTurn, so that its
// loads are one read of their source: of one moment, and locked once.
std::shared_ptr<void> readingTogether(const TurnSteps& steps);

std::size_t keptTurnCount(const TurnSteps& steps);
std::uint16_t keptTurnNumber(const TurnSteps& steps, std::size_t index);

// Kept turn `index` for reading only, without putting it on show: the loaded turn,
// or the turn loaded into `scratch`, where only the sections `wanted` names need
// be loaded. Null, with `failure` set, when it cannot be loaded.
const ResultData* peekTurn(const TurnSteps& steps, std::size_t index,
                           std::unique_ptr<ResultData>& scratch, std::string& failure,
                           SectionSet wanted = allSections);

}  // namespace quellmar
