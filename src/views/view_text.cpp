#include "views/view_text.hpp"

#include "rules/text.hpp"

namespace quellmar {

void writeRecordName(TextScreen& screen, std::string_view name) {
  putText(screen, name, 35, 7, colour::green, colour::black);
}

void writePointValues(TextScreen& screen, std::int64_t score, std::int64_t used) {
  putText(screen, BoundedText("ptScore: ") + numberText(score), 45, 25, colour::white,
          colour::green);
  putText(screen, BoundedText("used: ") + numberText(used), 65, 25, colour::white, colour::green);
}

}  // namespace quellmar
