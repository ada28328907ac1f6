// The game's history: turns added to one SQLite database, a table per kind of
// record (see history_tables.hpp) and views for the questions asked across turns.
#pragma once

#include <string>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "data/startup_settings.hpp"
#include "history/history_schema.hpp"

namespace quellmar {

// Adds the turn to the database at `path`, made when missing; the same player's
// same turn already there is replaced. All of it in one transaction: on any error
// the database is as it was. Gives the error text (naming the file) for an
// "Error: " line, or an empty text.
std::string addTurnToHistory(const std::string& path, const ResultData& result,
                             const ReferenceData& reference, const StartupSettings& settings);

}  // namespace quellmar
