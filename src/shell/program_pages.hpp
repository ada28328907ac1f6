// Every page of the program and the state each page owns, in the one place the
// browse loop keeps for the whole run (see page.hpp for adding a page), and the
// registry of the key tables. A page open over the frame is one of these members,
// pointed to by `BrowseState::openPage`, so a `BrowsePages` is not copied while
// browsing.
#pragma once

#include <array>
#include <vector>

#include "shell/chart_page.hpp"
#include "shell/find_pages.hpp"
#include "shell/help_page.hpp"
#include "shell/key_table.hpp"
#include "shell/list_page.hpp"
#include "shell/page.hpp"
#include "shell/record_history_page.hpp"
#include "shell/report_page.hpp"
#include "shell/score_race_page.hpp"
#include "shell/section_pages.hpp"
#include "shell/turn_step_keys.hpp"
#include "shell/turn_steps.hpp"

namespace quellmar {

struct BrowsePages {
  std::array<Page, sectionCount> sections = sectionPages();  // [s - 1] for section s
  Page storage = storagePage();                              // over Starbases
  Page findPrompt = findPromptPage();
  Page notFound = notFoundPage();
  Page help = helpPage();
  Page chart = chartPage();
  Page list = listPage();
  Page report = reportPage();
  Page scoreRace = scoreRacePage();
  Page turnNotice = turnNoticePage();
  Page recordHistory = recordHistoryPage();

  FindState findState;
  HelpPageState helpState;
  ChartPageState chartState;
  ListPageState listState;
  ReportPageState reportState;
  RecordHistoryPageState historyState;
  ScoreRaceState scoreRaceState;
  // The kept turns to step through, owned by whoever loaded them; null when there
  // is only the one turn.
  TurnSteps* steps = nullptr;
};

// Every key table with its headings, in the order the help page, the README and
// the manual page list them.
std::vector<RegisteredKeyTable> keyTables();

}  // namespace quellmar
