# The installed game and its Debian package: cmake --install into a scratch
# prefix and cpack into a scratch folder, each started headless from elsewhere.
# An installed game's own controller mappings in the player's config folder,
# with SDL's virtual joystick (no data needed: the layout is a scratch one).
add_executable(installed_mappings ${CMAKE_CURRENT_SOURCE_DIR}/window/installed_mappings.cpp)
target_link_libraries(installed_mappings PRIVATE veltrane_core)
add_test(NAME installed_controller_mappings
  COMMAND installed_mappings ${CMAKE_CURRENT_BINARY_DIR}/installed_mappings_scratch)
set_tests_properties(installed_controller_mappings PROPERTIES TIMEOUT 60
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

# Only a build with every data generator makes a playable installation.
if(NOT (TARGET art AND TARGET maps AND TARGET sounddata))
  return()
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME install_scenarios
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/install_scenarios.py
          ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${GAME_DIR}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
set_tests_properties(install_scenarios PROPERTIES TIMEOUT 300)
add_test(NAME deb_package
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/deb_package.py
          ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR} $<TARGET_FILE:veltrane> ${GAME_DIR} ${PROJECT_VERSION}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
set_tests_properties(deb_package PROPERTIES TIMEOUT 900)
