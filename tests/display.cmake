# The display and the input devices around the game: the real window at
# 16-bit depth, fullscreen, game controllers plugged in while the game runs,
# headless scenarios of the display settings, and the cost of Present.
add_test(NAME window_smoke_16bit
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window/smoke.sh $<TARGET_FILE:veltrane> ${GAME_DIR} $<TARGET_FILE:send_close> 16)
add_test(NAME window_fullscreen
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window/fullscreen.sh $<TARGET_FILE:veltrane> ${GAME_DIR} $<TARGET_FILE:send_close>)
set_tests_properties(window_smoke_16bit window_fullscreen PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME display_scenarios
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/display_scenarios.py $<TARGET_FILE:veltrane> ${GAME_DIR}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
set_tests_properties(display_scenarios PROPERTIES TIMEOUT 300)
# Game controllers plugged in and out while the game runs: SDL's virtual
# joysticks inside the real SDL build, in a window under Xvfb.
add_executable(controller_hotplug ${CMAKE_CURRENT_SOURCE_DIR}/window/controller_hotplug.cpp)
target_link_libraries(controller_hotplug PRIVATE veltrane_core)
add_test(NAME controller_hotplug
  COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:controller_hotplug> ${CMAKE_CURRENT_BINARY_DIR}/controller_hotplug_sound.log
  WORKING_DIRECTORY ${GAME_DIR})
set_tests_properties(controller_hotplug PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE ENVIRONMENT SDL_AUDIODRIVER=dummy)
# Benchmark: Present in fullscreen on a 1920 x 1080 and a 3840 x 2160 screen.
add_executable(present_bench ${CMAKE_CURRENT_SOURCE_DIR}/bench/present_bench.cpp)
target_link_libraries(present_bench PRIVATE veltrane_core)
add_test(NAME bench_present_1080p
  COMMAND xvfb-run -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:present_bench> WORKING_DIRECTORY ${GAME_DIR})
add_test(NAME bench_present_2160p
  COMMAND xvfb-run -a -s "-screen 0 3840x2160x24" $<TARGET_FILE:present_bench> WORKING_DIRECTORY ${GAME_DIR})
set_tests_properties(bench_present_1080p bench_present_2160p PROPERTIES
  LABELS benchmark RUN_SERIAL TRUE ENVIRONMENT SDL_AUDIODRIVER=dummy)
# The options screen in a real window, its volume heard at once through SDL's disk audio driver.
add_test(NAME window_options
  COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/window/options_window.py
          $<TARGET_FILE:veltrane> ${GAME_DIR} $<TARGET_FILE:send_close>)
set_tests_properties(window_options PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
