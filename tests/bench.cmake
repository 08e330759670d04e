# Benchmarks: programs that print figures. Labelled "benchmark" and left out
# of the ordinary test run; run them with: ctest -L benchmark -V
add_executable(engine_bench ${CMAKE_CURRENT_SOURCE_DIR}/bench/engine_bench.cpp)
target_link_libraries(engine_bench PRIVATE veltrane_core)
add_test(NAME bench_engine_headless COMMAND engine_bench WORKING_DIRECTORY ${GAME_DIR})
add_test(NAME bench_engine_window
  COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:engine_bench> WORKING_DIRECTORY ${GAME_DIR})
add_test(NAME bench_idle_title
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/bench/idle_cpu.sh $<TARGET_FILE:veltrane> ${GAME_DIR} $<TARGET_FILE:send_close>)
set_tests_properties(bench_engine_headless bench_engine_window bench_idle_title PROPERTIES
  LABELS benchmark RUN_SERIAL TRUE ENVIRONMENT SDL_AUDIODRIVER=dummy)
# Soak: 100,000 frames of random keys across every scene; frames per second,
# peak memory and the growth between the first and last 10,000 frames.
add_executable(soak_bench ${CMAKE_CURRENT_SOURCE_DIR}/bench/soak_bench.cpp)
target_link_libraries(soak_bench PRIVATE veltrane_core)
add_test(NAME bench_soak COMMAND soak_bench 100000 1 WORKING_DIRECTORY ${GAME_DIR})
set_tests_properties(bench_soak PROPERTIES LABELS benchmark RUN_SERIAL TRUE TIMEOUT 1800)
