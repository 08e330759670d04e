# One real-window test: the SDL build under Xvfb.
find_package(X11 REQUIRED)
add_executable(send_close ${CMAKE_CURRENT_SOURCE_DIR}/window/send_close.cpp)
target_link_libraries(send_close PRIVATE X11::X11)
add_test(NAME window_smoke
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window/smoke.sh $<TARGET_FILE:veltrane> ${GAME_DIR} $<TARGET_FILE:send_close>)
set_tests_properties(window_smoke PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
