# quellmar-diff: two loaded turns compared field by field, as text or JSON. Its own
# library (so the tests and the benchmark link it) and executable.
add_library(quellmar_diff STATIC
  src/diff/compared_fields.cpp
  src/diff/diff_command_line.cpp
  src/diff/diff_json.cpp
  src/diff/diff_run.cpp
  src/diff/diff_text.cpp
  src/diff/field_value.cpp
  src/diff/turn_diff.cpp)
target_link_libraries(quellmar_diff PUBLIC quellmar_export)

add_executable(quellmar-diff src/diff/diff_main.cpp)
target_link_libraries(quellmar-diff PRIVATE quellmar_diff)
