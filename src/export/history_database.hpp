// The game's history: turns added to one SQLite database, a table per kind of
// record (see history_tables.hpp) and views for the questions asked across turns.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "data/startup_settings.hpp"
#include "history/history_schema.hpp"

namespace quellmar {

struct HistoryImport {
  std::string error;     // why the turn was not added, naming the file, for an "Error: " line
  std::string replaced;  // that it replaced a turn of another time, for a "Warning: " line
};

// Adds the turn, with `fileBytes` (its file as read), to the database at `path`,
// made when missing; the same player's same turn already there is replaced. All of
// it in one transaction: on any error the database is as it was.
HistoryImport addTurnToHistory(const std::string& path, const ResultData& result,
                               const ReferenceData& reference, const StartupSettings& settings,
                               std::span<const std::uint8_t> fileBytes);

}  // namespace quellmar
