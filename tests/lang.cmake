# The message catalogues: checked against the code and each other, faults named.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME lang_catalogues
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/lang/catalogue_checks.py ${CMAKE_SOURCE_DIR})
set_tests_properties(lang_catalogues PROPERTIES LABELS lang)

# Scenarios played in English and Japanese, their texts checked in the shots.
add_executable(text_in_shot ${CMAKE_CURRENT_SOURCE_DIR}/lang/text_in_shot.cpp)
target_link_libraries(text_in_shot PRIVATE veltrane_core)
add_test(NAME lang_scenarios
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/lang_scenarios.py
          $<TARGET_FILE:veltrane> ${GAME_DIR} $<TARGET_FILE:text_in_shot>
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
set_tests_properties(lang_scenarios PROPERTIES TIMEOUT 600 LABELS lang)
