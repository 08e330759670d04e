# Headless scenarios of the equipment, item, status, save and load screens,
# each run in a scratch copy of the game directory (saves and captures land
# there, never in the build's game directory).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME screens_scenarios
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/screens_scenarios.py $<TARGET_FILE:veltrane> ${GAME_DIR}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
set_tests_properties(screens_scenarios PROPERTIES TIMEOUT 300)
