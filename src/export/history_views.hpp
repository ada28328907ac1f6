// The views of the history database: the questions asked across turns, each a
// query of the tables under a name of its own.
#pragma once

#include <span>
#include <string_view>

namespace quellmar {

struct HistoryView {
  std::string_view name;
  std::string_view description;  // one line, for the documentation
  std::string_view sql;          // the SELECT the view stands for
};

std::span<const HistoryView> historyViews();

}  // namespace quellmar
