#include "views/views.hpp"

namespace quellmar {

void showShipView(const ViewContext&, std::uint16_t&) {}

}  // namespace quellmar
