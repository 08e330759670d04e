# The C++ sources keep the house formatting (.clang-format at the top, the
# tools' own beside them): a file that clang-format would change fails, and
# the test prints what it would change.
find_program(CLANG_FORMAT NAMES clang-format-14 clang-format REQUIRED)
add_test(NAME format
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/format.sh --check)
set_tests_properties(format PROPERTIES ENVIRONMENT "CLANG_FORMAT=${CLANG_FORMAT}")
