#include "views/views.hpp"

namespace quellmar {

void showStarbaseView(const ViewContext&, std::uint16_t&) {}
void showStorageView(const ViewContext&, std::uint16_t&) {}

}  // namespace quellmar
