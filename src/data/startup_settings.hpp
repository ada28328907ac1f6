// The settings taken from the command line: written once, then only read.
#pragma once

#include <string>

namespace quellmar {

struct StartupSettings {
  std::string rstFileName;  // paths are kept whole, never cut
  bool useXyplan = true;
  std::string xyplanFileName = "XYPLAN.DAT";  // empty and never read after "ignore"
  // Typed on the command line: opened exactly as typed, never matched ignoring case.
  bool xyplanTyped = false;
};

}  // namespace quellmar
