#include "shell/frame_keys.hpp"

#include <limits>

#include "screen/keyboard.hpp"
#include "shell/program_pages.hpp"

namespace quellmar {
namespace {

constexpr std::uint16_t lastRecordAsked = 32767;  // End: the pass brings it down
constexpr std::uint8_t f1 = 59;

void toFirst(const ViewContext&, BrowseState& state, BrowsePages&) {
  currentRecord(state) = 1;
}
void toLast(const ViewContext&, BrowseState& state, BrowsePages&) {
  currentRecord(state) = lastRecordAsked;
}
void sectionUp(const ViewContext&, BrowseState& state, BrowsePages&) {
  if (state.currentSection > 1) --state.currentSection;
}
void sectionDown(const ViewContext&, BrowseState& state, BrowsePages&) {
  if (state.currentSection < sectionCount) ++state.currentSection;
}
void recordBack(const ViewContext&, BrowseState& state, BrowsePages&) {
  if (currentRecord(state) > 1) --currentRecord(state);
}
void recordOn(const ViewContext&, BrowseState& state, BrowsePages&) {
  // No bound here, the pass clamps; only the counter's own end is kept.
  if (currentRecord(state) < std::numeric_limits<std::uint16_t>::max()) ++currentRecord(state);
}

template <Page BrowsePages::*page>
void opens(const ViewContext& view, BrowseState& state, BrowsePages& pages) {
  openPage(view, state, pages, pages.*page);
}

constexpr FrameAction endBrowsing = nullptr;

// h, j, k and l are the arrows of every pager, and q ends as Esc does.
constexpr FrameKey keys[] = {
    {{true, scan::up}, sectionUp},
    {{false, 'k'}, sectionUp},
    {{true, scan::down}, sectionDown},
    {{false, 'j'}, sectionDown},
    {{true, scan::left}, recordBack},
    {{false, 'h'}, recordBack},
    {{true, scan::right}, recordOn},
    {{false, 'l'}, recordOn},
    {{true, scan::home}, toFirst},
    {{true, scan::end}, toLast},
    {{false, '/'}, opens<&BrowsePages::findPrompt>},
    {{false, 'n'}, findNext},
    {{false, 'N'}, findPrevious},
    {{false, '?'}, opens<&BrowsePages::help>},
    {{true, f1}, opens<&BrowsePages::help>},
    {{false, 'C'}, opens<&BrowsePages::chart>},
    {{false, 'c'}, opens<&BrowsePages::chart>},
    {{false, 'L'}, opens<&BrowsePages::list>},
    {{false, 'D'}, opens<&BrowsePages::report>},
    {{false, 'd'}, opens<&BrowsePages::report>},
    {{false, escapeKey}, endBrowsing},
    {{false, 'q'}, endBrowsing},
};

}  // namespace

std::span<const FrameKey> frameKeys() {
  return keys;
}

}  // namespace quellmar
