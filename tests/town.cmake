# Headless scenarios of the town's buildings: the real executable on the real game directory.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME town_scenarios
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/town_scenarios.py $<TARGET_FILE:veltrane> ${GAME_DIR}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
set_tests_properties(town_scenarios PROPERTIES TIMEOUT 300)
