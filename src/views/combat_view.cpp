#include "views/views.hpp"

namespace quellmar {

void showCombatView(const ViewContext&, std::uint16_t&) {}

}  // namespace quellmar
