/*
 * Binds the keys of the summary frame to small acts and keeps their help texts in the same table.
 * An act receives a FrameKeyTarget and changes the current section or record, opens a page, steps
 * to another turn or searches; its answer tells whether browsing goes on. The acts do not know how
 * many records a section holds, so they may leave a record number that is too high for the later
 * pass to bring down. The same array serves both functions at the end: one hands it out for acting
 * on keys, the other lists it for the help.
 */
#include "shell/frame_keys.hpp"

#include <limits>

#include "screen/keyboard.hpp"
#include "shell/find_pages.hpp"
#include "shell/program_pages.hpp"

namespace quellmar {
namespace {

// Stands for the last record without the act having to know the count: in a section of 120 records
// it comes down to 120. It also lies well below the top of the 16-bit counter, so a step to the
// right before the clamp gives 32768 and does not wrap.
constexpr std::uint16_t lastRecordAsked = 32767;  // End: the pass brings it down
// A scan code, so the table pairs it with `true` for extended. As a plain byte 59 is the
// semicolon, which the frame does not bind.
constexpr std::uint8_t f1 = 59;
// Its table line has no act: it is there so that the key is listed with the others.
constexpr std::uint8_t ctrlCKey = 3;  // the terminal answers it before any page

KeyAnswer toFirst(FrameKeyTarget& target) {
  // Records count from 1, and 0 is never written by the acts here. Only the current section's
  // record changes; the other sections stay where they were.
  currentRecord(target.state) = 1;
  return KeyAnswer::handled;
}
KeyAnswer toLast(FrameKeyTarget& target) {
  // The number stored is past the end in any section with fewer records, so it must not be used as
  // an index before the clamp has run.
  currentRecord(target.state) = lastRecordAsked;
  return KeyAnswer::handled;
}
KeyAnswer sectionUp(FrameKeyTarget& target) {
  // Stops at Ships, the lowest section, and does not wrap round to Scores. The key counts as
  // handled there too. The record is not touched: coming back to a section shows the record it was
  // left on.
  if (target.state.currentSection > section::ships) --target.state.currentSection;
  return KeyAnswer::handled;
}
KeyAnswer sectionDown(FrameKeyTarget& target) {
  // Scores is the upper bound. Nothing else in this act limits the number, so a section added
  // after Scores would need this test changed, and one added before Ships the test in sectionUp.
  if (target.state.currentSection < section::scores) ++target.state.currentSection;
  return KeyAnswer::handled;
}
KeyAnswer recordBack(FrameKeyTarget& target) {
  // The lower end has to be held here, as the clamp could not repair it. The counter is unsigned:
  // going from 1 to 0 and then once more would wrap to 65535, and the clamp would turn that into
  // the last record, so that Left at the start jumped to the end.
  if (currentRecord(target.state) > 1) --currentRecord(target.state);
  return KeyAnswer::handled;
}
KeyAnswer recordOn(FrameKeyTarget& target) {
  // No bound here, the pass clamps; only the counter's own end is kept.
  std::uint16_t& record = currentRecord(target.state);
  // On record 120 of 120 this stores 121 and the clamp gives 120 again. At 65535 a further step
  // would wrap to 0, which is below the first record, so the counter stays where it is.
  if (record < std::numeric_limits<std::uint16_t>::max()) ++record;
  return KeyAnswer::handled;
}
// A key that acts on the frame's place and stays in the frame.
template <void (*act)(const ViewContext&, BrowseState&, BrowsePages&)>
KeyAnswer acting(FrameKeyTarget& target) {
  // Adapts a function that returns nothing, such as findNext, to the form the table needs. The
  // function is a template argument, so each use is a plain function whose address the constexpr
  // table can hold. An act that finds nothing to do, such as n before the first find, still counts
  // as handled, and none bound this way can end the browsing.
  act(target.view, target.state, target.pages);
  return KeyAnswer::handled;
}
KeyAnswer endBrowsing(FrameKeyTarget&) {
  // The same answer means less from a page: there it closes that page, while from a frame key it
  // ends the browsing. An act that only opens or changes something must therefore answer
  // `handled`.
  return KeyAnswer::close;
}

// The page is named by a pointer to member because the table is built at compile time, when there
// is no BrowsePages object yet. The object comes with the target at the key press, and `.*` picks
// the page in it. Keys that open the same page, such as ? and F1, share one instance of this
// function.
template <Page BrowsePages::*page>
KeyAnswer opens(FrameKeyTarget& target) {
  openPage(target.view, target.state, target.pages, target.pages.*page);
  return KeyAnswer::handled;
}

// h, j, k and l are the arrows of every pager, and q ends as Esc does.
constexpr FrameKeyLine keys[] = {
    {{{"\x18 \x19  k j", "the section above, below"},
      "Up, Down (k, j)",
      "the section above or below (Ships, Planets, Starbases, Targets, Messages, VCRs, Scores); "
      "no wrapping",
      R"(Select the section above or below: Ships, Planets, Starbases, Targets,
Messages, VCRs, Scores.
The menu does not wrap around.)"},
     {{{{true, scan::up}, sectionUp},
       {{false, 'k'}, sectionUp},
       {{true, scan::down}, sectionDown},
       {{false, 'j'}, sectionDown}}}},
    {{{"\x1B \x1A  h l", "the record before, after"},
      "Left, Right (h, l)",
      "the record before or after in the section; each section keeps its own record (in Scores: "
      "the page before or after of the three)",
      R"(Show the previous or next record of the section.
Each section keeps its own current record.
In Scores these keys turn the three pages: the races by number, the races by
score, and the player's point totals.)"},
     {{{{true, scan::left}, recordBack},
       {{false, 'h'}, recordBack},
       {{true, scan::right}, recordOn},
       {{false, 'l'}, recordOn}}}},
    {{{"Home End", "the first, the last record"},
      "Home, End",
      "the first or the last record (in Scores: page 1 or page 3); the frame shows Home as "
      "`[Pos1]`",
      R"(Show the first or the last record (in Scores the first or the last page).
The frame shows Home as
.BR [Pos1] .)"},
     {{{{true, scan::home}, toFirst}, {{true, scan::end}, toLast}}}},
    {{{"< >", "the turn before, after"},
      "<, >",
      "the turn before or after the one shown (the two of `--since`, or those `--history` keeps), "
      "each section on the same record where the turn has it; the marks then compare the turn "
      "shown with the one before it",
      R"(Show the turn before or after the one on show: with
.B \-\-since
the older turn and the turn file, with
.B \-\-history
the turns the database keeps whole.
Each section stays on the same ship, planet, starbase or target where the
other turn has it; else a ship or target section goes to the other turn's one
nearest to it, and a planet or starbase section stays on its record number.
The marks, the player line and
.B D
then compare the turn shown with the turn before it; the oldest turn has
nothing to compare with.
At either end the key does nothing.)"},
     {{{{false, '<'}, acting<turnBefore>}, {{false, '>'}, acting<turnAfter>}}}},
    {{{"H", "the record's history"},
      "H",
      "in Ships, Planets, Starbases and Targets: the record's history on the whole terminal, a "
      "kept turn a row with the list's values, changes since the row below in yellow; Enter shows "
      "that turn, Esc, H or q closes it",
      R"(In Ships, Planets, Starbases and Targets: show the record's history on the
whole terminal, a row per kept turn (of
.B \-\-since
or
.BR \-\-history ),
newest first: the turn, then the values the section's list shows, each value
that changed since the row below in yellow.
Ships and targets are followed by ID, planets and starbases by planet number; a
ship or target ID taken by another hull starts a new history, so the rows end
there, and a turn without the record says so.)"},
     {{{{false, 'H'}, acting<openRecordHistory>}}}},
    // The Messages page answers these.
    {{{"PgUp PgDn", "a message a line up, down"},
      "PgUp, PgDn",
      "in Messages: the message one row up or down (the message page, 0 to 10, and on a longer "
      "message until its box's bottom border stands on the last row)",
      R"(In Messages: scroll the message up or down by one line.
A message whose box ends within the window by the tenth line scrolls at most
ten lines; a longer one scrolls on until the bottom border of its box stands on
the last row, so that every line of it can be read.
The scroll position stays when another message is chosen; one beyond the tenth
line comes down to the last one of the message then shown.)"},
     {{{{true, scan::pageUp}}, {{true, scan::pageDown}}}}},
    // The Starbases page answers these.
    {{{"S s", "a base's storage, any key"},
      "S, s",
      "in Starbases: the base's storage; the next key then acts as usual",
      R"(In Starbases: show the storage of the base (hulls, engines, beams and
launchers).
The next key leaves the storage page and then acts as usual, so
.B Right
goes on to the next starbase and
.B Esc
ends the program.)"},
     {{{{false, 'S'}}, {{false, 's'}}}}},
    {{{"/", "find a name, ID or text"},
      "/",
      "the find prompt in the status row (see [Finding a record](#finding-a-record))",
      R"(Open the find prompt in the bottom row:
.B Find:\&
and what is typed, at most 40 characters.
.B Backspace
takes back the last character,
.B Enter
finds,
.B Esc
closes the prompt and changes nothing (it does not end the program).
While the prompt is open the other keys do nothing, and
.BR q ,
.BR h ,
.BR j ,
.B k
and
.B l
are typed as letters.
In a UTF-8 locale a character beyond ASCII that the PC character set (code page
437) has, such as
.BR \('e ,
.B \(ss
or
.BR \(Po ,
is typed as that character and finds the names that hold it; one it has not is
left out whole.
A pasted escape sequence types nothing.
The text is looked for, ignoring case, in ship names, planet names (Planets and
Starbases by their planet), target names, the lines of the messages, both
sides' names of a combat recording and the race names of the Scores pages; a
whole number, with or without a leading
.BR # ,
also finds a ship by its ID, a planet or starbase by its planet number and a
target by its ID.
The search starts at the record after the current one and goes on through the
following sections in menu order, round to where it started.
The first match is shown as if chosen with the arrow keys; in a message the
scroll position moves as little as puts the matching line in the window.
When nothing matches, the bottom row shows
.B Not found:\&
and the text until the next key, and nothing else changes.)"},
     {{{{false, '/'}, opens<&BrowsePages::findPrompt>}}}},
    {{{"n N", "the next, previous match"},
      "n, N",
      "the next or the previous match of the last find",
      "Find the next or the previous match of the last search."},
     {{{{false, 'n'}, acting<findNext>}, {{false, 'N'}, acting<findPrevious>}}}},
    {{{"D d", "what changed, needs a look"},
      "D, d",
      "the report page on the whole terminal: what needs a look, then (with `--since`) what "
      "changed; Up, Down, PgUp, PgDn, Home and End move its cursor line, Enter on a line naming a "
      "record shows it, Esc, D, d or q closes it",
      R"(Open the report page on the whole terminal: what needs a look in the turn,
then what changed since the older turn of
.B \-\-since
(see
.BR "SINCE AN OLDER TURN" ).)"},
     {{{{false, 'D'}, opens<&BrowsePages::report>}, {{false, 'd'}, opens<&BrowsePages::report>}}}},
    {{{"? F1", "this page; others close it"},
      "?, F1",
      "the help page on the whole terminal: every key with a line on what it does; PgUp and PgDn "
      "turn its pages, any other key closes it and does nothing else",
      R"(Show the help page on the whole terminal, every key with a line on what it
does.
When the keys take more than one screenful,
.B PgUp
and
.B PgDn
turn its pages.
Any other key closes it and is not acted on otherwise, so
.B Esc
there closes the help without ending the program.)"},
     {{{{false, '?'}, opens<&BrowsePages::help>}, {{true, f1}, opens<&BrowsePages::help>}}}},
    {{{"C c", "the star chart, any page"},
      "C, c",
      "the star chart on the whole terminal, on the current record (see [The star "
      "chart](#the-star-chart)); on the storage page too, as the key that ends it then acts as "
      "usual",
      R"(Open the star chart, a map of the turn on the whole terminal, on the current
record (see
.BR "STAR CHART" ).
On the storage page the key acts as the next key does: the storage closes and
the chart opens.)"},
     {{{{false, 'C'}, opens<&BrowsePages::chart>}, {{false, 'c'}, opens<&BrowsePages::chart>}}}},
    {{{"G g", "the score race by turn"},
      "G, g",
      "the score race on the whole terminal: every race's score by turn over the turns at hand "
      "(one: a bar a race), with a legend by rank; Left and Right plot planets, bases, warships "
      "or freighters instead, Esc, G, g or q closes it ([picture](docs/score-race.svg))",
      R"(Open the score race on the whole terminal: a plot of every race's score by
turn over the turns at hand (the kept turns of
.BR \-\-history ,
the two of
.BR \-\-since ,
or the turn file alone, then a bar a race), each race in its own colour and
mark and the player's own in white, and beside it a legend of every race by
rank with its latest value and its change since the turn before.
A race with no planet, base or ship in a turn has no value there.
.B Left
and
.B Right
(and
.BR h ,
.BR l )
plot the planets, bases, warships or freighters instead;
.BR Esc ,
.BR G ,
.B g
or
.B q
closes it.
In a locale that is not UTF-8 its marks, bars and axes are plain ASCII.)"},
     {{{{false, 'G'}, opens<&BrowsePages::scoreRace>},
       {{false, 'g'}, opens<&BrowsePages::scoreRace>}}}},
    {{{"L", "the section as a list"},
      "L",
      "the current section as one table on the whole terminal (see [Lists](#lists)); on the "
      "storage page too, as the key that ends it then acts as usual",
      R"(Show the current section as a list on the whole terminal, a record a row (see
.BR LISTS ).)"},
     {{{{false, 'L'}, opens<&BrowsePages::list>}}}},
    {{{"Esc q", "end Quellmar"},
      "Esc, q",
      "ends, giving back the terminal as it was",
      R"(End the program and give back the terminal as it was before, the start-up
lines included.)"},
     {{{{false, escapeKey}, endBrowsing}, {{false, 'q'}, endBrowsing}}}},
    // The terminal answers this one at once, whatever page is open.
    {{{"Ctrl-C", "end at once (exit 255)"},
      "Ctrl-C",
      "ends at once with exit code 255",
      R"(End the program at once; the terminal is restored and
.B ^C
is written.)"},
     {{{{false, ctrlCKey}}}}},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run and may be kept. It also
// holds the keys bound without an act (PgUp, PgDn, S, s and Ctrl-C), so finding a key in it does
// not mean that the frame does something for it.
std::span<const FrameKeyLine> frameKeys() {
  return keys;
}

RegisteredKeyTable frameKeyTable() {
  // The long text is troff for the manual page. A request such as .PP or .BR works only at the
  // start of a line, so the \n before each one and the one that ends the text must stay. The keys
  // come from the array the frame acts on, so a key added there is listed without a change here.
  return {"Summary frame", "In the summary frame", "",
          ".PP\nThe arrow keys, Home, End, PgUp, PgDn and F1 work in every form that common\n"
          "terminals send them, under any\n.BR TERM .\n"
          "Any other key, and any unknown escape sequence, does nothing.\n",
          listedKeys(keys)};
}

}  // namespace quellmar
