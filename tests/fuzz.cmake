# Fuzzing. The fuzz targets (libFuzzer, clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) are built in the clang tree that
# scripts/build_sanitized.sh configures under build/sanitize, together with
# the sanitizer build of the game. The ordinary tree runs each target for a
# short fixed number of runs over its seeds and kept crashing inputs, and
# runs the scenario suites once against the sanitizer build of the game.
set(VELTRANE_FUZZ_TARGETS save map picture settings script)
if(VELTRANE_FUZZ)
  # The game's code once more with libFuzzer's coverage instrumentation, for
  # the targets only: the sanitizer build of the game stays without it, which
  # would slow its pixel loops several times over.
  add_library(veltrane_core_fuzz STATIC ${VELTRANE_CORE_SOURCES} ${VELTRANE_RULES_SOURCES})
  target_include_directories(veltrane_core_fuzz PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(veltrane_core_fuzz PUBLIC PkgConfig::SDL2)
  target_compile_options(veltrane_core_fuzz PRIVATE -fsanitize=fuzzer-no-link)
  foreach(name ${VELTRANE_FUZZ_TARGETS})
    add_executable(fuzz_${name} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_${name}.cpp)
    target_link_libraries(fuzz_${name} PRIVATE veltrane_core_fuzz)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
elseif(NOT VELTRANE_SANITIZE)
  set(sanitized_tree ${CMAKE_BINARY_DIR}/sanitize)
  # Runs per target: a few seconds each (the picture target reads real sheets).
  set(runs_save 20000)
  set(runs_map 20000)
  set(runs_picture 3000)
  set(runs_settings 20000)
  set(runs_script 20000)
  foreach(name ${VELTRANE_FUZZ_TARGETS})
    add_test(NAME fuzz_${name}
      COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/run.sh ${sanitized_tree}/tests/fuzz_${name} ${name} ${GAME_DIR}
              ${runs_${name}})
    set_tests_properties(fuzz_${name} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
  endforeach()
  foreach(suite title field robustness screens town animation)
    add_test(NAME sanitized_${suite}_scenarios
      COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/sanitize/run_scenarios.sh ${sanitized_tree}/game/veltrane
              ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/${suite}_scenarios.py ${GAME_DIR}
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
    set_tests_properties(sanitized_${suite}_scenarios PROPERTIES TIMEOUT 1200 SKIP_RETURN_CODE 77)
  endforeach()
endif()
