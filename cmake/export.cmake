# quellmar-export: the loaded turn as JSON or CSV on standard output. Its own
# library (so the tests, the benchmark and the fuzzer link it) and executable.
find_package(nlohmann_json 3.10 REQUIRED)

add_library(quellmar_export STATIC
  src/export/cp437.cpp
  src/export/csv_writer.cpp
  src/export/computed_fields.cpp
  src/export/export_combat.cpp
  src/export/export_command_line.cpp
  src/export/export_messages.cpp
  src/export/export_planets.cpp
  src/export/export_scores.cpp
  src/export/export_ships.cpp
  src/export/export_turn.cpp
  src/export/field_reference.cpp
  src/export/field_reference_man.cpp
  src/export/record_sink.cpp)
target_link_libraries(quellmar_export PUBLIC quellmar_core nlohmann_json::nlohmann_json)

add_executable(quellmar-export src/export/export_main.cpp)
target_link_libraries(quellmar-export PRIVATE quellmar_export)

# Writes the manual page's FIELDS section from the field lists (not installed).
add_executable(quellmar-field-reference tools/write_field_reference.cpp)
target_link_libraries(quellmar-field-reference PRIVATE quellmar_export)
