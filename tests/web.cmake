# The browser build, played in headless Chromium. The first run builds the
# browser libraries into ~/.cache/veltrane-web (about a quarter of an hour);
# later runs only link the game.
add_test(NAME web_browser
  COMMAND ${CMAKE_SOURCE_DIR}/web/test/run.sh $<TARGET_FILE:veltrane> ${GAME_DIR})
set_tests_properties(web_browser PROPERTIES TIMEOUT 2400 LABELS web)
# The page as a new player meets it: bytes and time until the title (on
# loopback and at 20 Mbit/s), the fade and frame pace, idle CPU.
add_test(NAME bench_web
  COMMAND ${CMAKE_SOURCE_DIR}/web/test/run.sh --bench $<TARGET_FILE:veltrane> ${GAME_DIR})
set_tests_properties(bench_web PROPERTIES TIMEOUT 2400 LABELS "benchmark;web" RUN_SERIAL TRUE)
