// The help page on the whole terminal, opened by ? and F1; the next key closes it
// and does nothing else, so Esc there does not end the program.
#pragma once

#include "shell/page.hpp"

namespace quellmar {

Page helpPage();

}  // namespace quellmar
