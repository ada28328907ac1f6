/*
 * Builds the registry of key tables anew on each call, from the function each page declares for
 * its own.
 */
#include "shell/program_pages.hpp"

#include "shell/find_keys.hpp"
#include "shell/frame_keys.hpp"

namespace quellmar {

std::vector<RegisteredKeyTable> keyTables() {
  return {frameKeyTable(),  promptKeyTable(),        chartKeyTable(),     listKeyTable(),
          reportKeyTable(), recordHistoryKeyTable(), scoreRaceKeyTable(), helpKeyTable()};
}

}  // namespace quellmar
