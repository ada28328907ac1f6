#include "views/views.hpp"

namespace quellmar {

void showMessageView(const ViewContext&, std::uint16_t&, std::uint16_t&) {}

}  // namespace quellmar
