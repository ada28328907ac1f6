// The whole loaded turn as one JSON document, or one section of it as CSV. Takes
// only loaded data and an output stream, so tests and fuzzers can drive it.
#pragma once

#include <ostream>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "data/startup_settings.hpp"
#include "export/export_command_line.hpp"

namespace quellmar {

void writeExport(std::ostream& out, const ResultData& result, const ReferenceData& reference,
                 const StartupSettings& settings, ExportFormat format,
                 CsvCells cells = CsvCells::guarded);

}  // namespace quellmar
