// What every Quellmar program answers when it is the only argument: the usage text
// for "-?", "--help" and "-h", its name and version for "--version". The version
// is also the project's in CMakeLists.txt; a test keeps the two the same.
#pragma once

#include <string_view>

namespace quellmar {

inline constexpr std::string_view versionNumber = "1.02";
// The viewer's; quellmar-export and quellmar-diff name themselves before the number.
inline constexpr std::string_view programVersion = "Quellmar 1.02";

// Exact comparisons: "-H" or "--Help" is a file name like any other.
inline bool isUsageRequest(std::string_view argument) {
  return argument == "-?" || argument == "--help" || argument == "-h";
}

inline bool isVersionRequest(std::string_view argument) {
  return argument == "--version";
}

}  // namespace quellmar
