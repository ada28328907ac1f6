# quellmar-export: the loaded turn as JSON or CSV on standard output. Its own
# library (so the tests, the benchmark and the fuzzer link it) and executable.
find_package(nlohmann_json 3.10 REQUIRED)

file(GLOB QUELLMAR_EXPORT_SOURCES CONFIGURE_DEPENDS src/export/*.cpp)
list(FILTER QUELLMAR_EXPORT_SOURCES EXCLUDE REGEX "src/export/export_main\\.cpp$")
add_library(quellmar_export STATIC ${QUELLMAR_EXPORT_SOURCES})
target_link_libraries(quellmar_export PUBLIC quellmar_core nlohmann_json::nlohmann_json)

add_executable(quellmar-export src/export/export_main.cpp)
target_link_libraries(quellmar-export PRIVATE quellmar_export)
