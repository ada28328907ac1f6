#include "shell/summary_frame.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/text.hpp"
#include "screen/colours.hpp"
#include "shell/browse_state.hpp"
#include "views/status_row.hpp"

namespace quellmar {
namespace {

struct MenuLine {
  std::string_view label;
  std::uint16_t ResultData::*count;  // null: the line has no count
};

// The counts are pointers to members, read from the result when the menu is drawn. A count takes
// five columns and its label starts with a blank; " Scores" has no count, so five more blanks
// bring its name under the others.
constexpr MenuLine menuLines[sectionCount] = {
    {" Ships", &ResultData::shipCount},
    {" Planets", &ResultData::planetCount},
    {" Starbases", &ResultData::starbaseCount},
    {" Targets", &ResultData::targetCount},
    {" Messages", &ResultData::messageCount},
    {" VCRs", &ResultData::combatCount},
    {"      Scores", nullptr},
};

// Code page 437: arrows and the box-drawing characters of the separator.
constexpr char arrowUp = 24;
constexpr char arrowDown = 25;
constexpr char arrowRight = 26;
constexpr char arrowLeft = 27;
constexpr char teeRight = static_cast<char>(195);
constexpr char horizontal = static_cast<char>(196);
constexpr char teeLeft = static_cast<char>(180);

// Between several turns the line says which is shown of which ("turn 38 of
// 37-41") in place of the turn and the timestamp's label. With an older turn it
// ends with "since turn N"; the race name is cut so that the line stays on its
// row, never the numbers.
void writePlayerLine(const ViewContext& view) {
  TextScreen& screen = view.screen;
  const TurnInfo& info = view.result.turnInfo;
  BoundedText race = trimName(raceName(view.reference, info.player));
  BoundedText turn = numberText(info.turn);
  if (turn.size() < 2) turn = BoundedText(" ") + turn;
  BoundedText turnPart = BoundedText("  Turn: ") + turn + "  Timestamp: ";
  if (view.kept.stepping) {
    turnPart = BoundedText("  turn ") + numberText(info.turn) + " of " +
               numberText(view.kept.first) + "-" + numberText(view.kept.last) + "  ";
  }
  BoundedText since;
  if (view.changes != nullptr && view.changes->oldTurn != nullptr) {
    since = BoundedText("  since turn ") + numberText(view.changes->oldTurn->turnInfo.turn);
  }
  // "  Player: ", the turn, the timestamp's 19 characters and what follows.
  const std::size_t rest = 10 + turnPart.size() + 19 + since.size();
  const std::size_t room = rest < screenColumns - 1 ? screenColumns - 1 - rest : 0;
  if (race.size() > room && (view.kept.stepping || !since.empty()))
    race = BoundedText(race.view().substr(0, room));
  writeText(screen, "  Player: ");
  writeText(screen, race);
  writeText(screen, turnPart);
  writeText(screen, std::string_view(info.timestamp.data(), 10));
  writeText(screen, " ");
  writeText(screen, std::string_view(info.timestamp.data() + 10, 8));
  writeText(screen, since);
  writeLine(screen);
}

void writeMenu(const ViewContext& view) {
  TextScreen& screen = view.screen;
  for (const MenuLine& line : menuLines) {
    if (line.count != nullptr) writeNumber(screen, view.result.*line.count, 5);
    writeText(screen, line.label);
    writeLine(screen);
  }
}

void putKeyHelp(TextScreen& screen) {
  putText(screen, std::string{'[', arrowUp, ']'}, 43, 6, colour::white, colour::black);
  // The left part must be a std::string first: adding a char to a bare literal would move its
  // pointer instead of joining text.
  const std::string row7 = std::string("[Pos1] [") + arrowLeft + "] [" + std::string(20, ' ') +
                           "] [" + arrowRight + "] [End]";
  putText(screen, row7, 23, 7, colour::white, colour::black);
  putText(screen, std::string{'[', arrowDown, ']'}, 43, 8, colour::white, colour::black);
  putStatusText(screen, "[Esc] Exit", 2);
}

}  // namespace

void drawSummaryFrame(const ViewContext& view) {
  TextScreen& screen = view.screen;
  setForeground(screen, colour::white);
  setBackground(screen, colour::green);
  clearWindow(screen);
  setWindow(screen, 1, 1, 80, 15);
  writeCentredLine(screen, "- Quellmar 1.0 -");
  setWindow(screen, 1, 2, 80, 24);
  setForeground(screen, colour::green);
  setBackground(screen, colour::black);
  clearWindow(screen);
  writeLine(screen);
  writePlayerLine(view);
  writeLine(screen);
  writeMenu(view);
  writeText(screen, teeRight + std::string(78, horizontal) + teeLeft);
  writeLine(screen);
  putKeyHelp(screen);
  // Rows 2 to 12 are used up by now: blank, player, blank, seven menu lines and the separator.
  // Another menu line would push the separator into this window.
  setWindow(screen, 3, 13, 80, 24);
  hideCursor(screen);
}

}  // namespace quellmar
