#include "views/views.hpp"

namespace quellmar {

void showScoreView(const ViewContext&, std::uint16_t&) {}

}  // namespace quellmar
