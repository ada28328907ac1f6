// The pages of the seven sections, each drawing the record the cursor holds for
// it: Messages answers PgUp and PgDn (the message page), Starbases answers S and s
// (its storage page, over it until the next key, which then acts as usual).
#pragma once

#include <array>

#include "shell/page.hpp"

namespace quellmar {

// [s - 1] for section s.
std::array<Page, sectionCount> sectionPages();
Page storagePage();

}  // namespace quellmar
