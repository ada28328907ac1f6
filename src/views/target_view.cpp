#include "views/views.hpp"

namespace quellmar {

void showTargetView(const ViewContext&, std::uint16_t&) {}

}  // namespace quellmar
