# Headless scenarios: the real executable on the real game directory.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME title_scenarios
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/title_scenarios.py $<TARGET_FILE:veltrane> ${GAME_DIR}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
set_tests_properties(title_scenarios PROPERTIES TIMEOUT 300)
add_test(NAME field_scenarios
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/field_scenarios.py $<TARGET_FILE:veltrane> ${GAME_DIR}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
set_tests_properties(field_scenarios PROPERTIES TIMEOUT 300)
add_test(NAME robustness_scenarios
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/robustness_scenarios.py $<TARGET_FILE:veltrane> ${GAME_DIR}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
set_tests_properties(robustness_scenarios PROPERTIES TIMEOUT 900)
add_test(NAME options_scenarios
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options_scenarios.py $<TARGET_FILE:veltrane> ${GAME_DIR}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
set_tests_properties(options_scenarios PROPERTIES TIMEOUT 600)
add_test(NAME enhanced_scenarios
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/enhanced_scenarios.py $<TARGET_FILE:veltrane> ${GAME_DIR}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
set_tests_properties(enhanced_scenarios PROPERTIES TIMEOUT 900)
add_test(NAME animation_scenarios
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/animation_scenarios.py $<TARGET_FILE:veltrane> ${GAME_DIR}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
set_tests_properties(animation_scenarios PROPERTIES TIMEOUT 900)
