# The display and the input devices around the game: the real window at
# 16-bit depth, fullscreen, game controllers plugged in while the game runs,
# headless scenarios of the display settings, and the cost of Present.
add_test(NAME window_smoke_16bit
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window/smoke.sh $<TARGET_FILE:veltrane> ${GAME_DIR} $<TARGET_FILE:send_close> 16)
add_test(NAME window_fullscreen
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window/fullscreen.sh $<TARGET_FILE:veltrane> ${GAME_DIR} $<TARGET_FILE:send_close>)
set_tests_properties(window_smoke_16bit window_fullscreen PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
