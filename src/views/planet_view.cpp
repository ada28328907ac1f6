#include "views/views.hpp"

namespace quellmar {

void showPlanetView(const ViewContext&, std::uint16_t&) {}

}  // namespace quellmar
