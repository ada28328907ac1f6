// A key table: the keys of the frame or of one page, a line each as its help page
// shows them, every line with the help texts of its keys and what each key does.
// One function answers a key from any table; the registry (program_pages.hpp,
// `keyTables()`) lists every table with its headings, and the help page, the
// README's key tables and the manual page's KEYS section are written from it
// (key_reference.hpp). See page.hpp for how a page declares and registers one.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/page.hpp"
#include "views/help_view.hpp"

namespace quellmar {

// What a line says about its keys, once for every place that lists them.
struct KeyHelp {
  HelpLine line;            // on the help page: the keys as shown, what they do
  std::string_view named;   // README and manual page: "Up, Down (k, j)"
  std::string_view readme;  // the README's line: Markdown, one line
  std::string_view manual;  // the manual page's paragraph: troff, one or more lines
};

inline constexpr std::size_t keysPerLine = 8;

// A key and what it does to the page's `Target` (the state its keys act on). A
// binding without an act lists a key answered before the table (by a section's
// page, or by the terminal); an empty place is `Key{}`, which no key read is.
template <typename Target, typename Answer = KeyAnswer>
struct KeyBinding {
  Key key;
  Answer (*act)(Target&) = nullptr;
};

template <typename Target, typename Answer = KeyAnswer>
struct KeyLine {
  KeyHelp help;
  std::array<KeyBinding<Target, Answer>, keysPerLine> bindings{};
};

// The act that `table` (any range of `KeyLine`) binds to `key`, done on `target`;
// nothing when the table has no act for the key.
template <typename Table, typename Target>
auto answerKey(const Table& table, Target& target, Key key) {
  using Answer = decltype(std::begin(table)->bindings.front().act(target));
  for (const auto& line : table) {
    for (const auto& binding : line.bindings) {
      if (binding.act != nullptr && binding.key == key) {
        return std::optional<Answer>(binding.act(target));
      }
    }
  }
  return std::optional<Answer>();
}

// A line as the registry reads it: its help and its keys, without the acts.
struct ListedKeyLine {
  KeyHelp help;
  std::vector<Key> keys;
};

template <typename Table>
std::vector<ListedKeyLine> listedKeys(const Table& table) {
  std::vector<ListedKeyLine> lines;
  for (const auto& line : table) {
    ListedKeyLine& listed = lines.emplace_back(ListedKeyLine{line.help, {}});
    for (const auto& binding : line.bindings) {
      if (binding.key != Key{}) listed.keys.push_back(binding.key);
    }
  }
  return lines;
}

// A table with its headings, as the registry lists it.
struct RegisteredKeyTable {
  std::string_view heading;        // on the help page: "Star chart"
  std::string_view readmeColumn;   // the README table's head: "On the star chart"; empty: help only
  std::string_view manualTitle;    // its subsection of KEYS; empty: the section's own start
  std::string_view manualClosing;  // troff after its entries in KEYS
  std::vector<ListedKeyLine> lines;
};

}  // namespace quellmar
