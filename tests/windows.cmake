# The Windows game, cross-built and played under Wine (label windows). The
# libraries for Windows take several minutes to build the first time
# (windows/build-libs.sh, kept in ~/.cache/veltrane-windows), so the tests
# are registered when that cache exists or when asked for with
# -DVELTRANE_WINDOWS_TESTS=ON; each run then only compiles and packs the game.
file(GLOB windows_lib_caches $ENV{HOME}/.cache/veltrane-windows/*/.complete)
if(windows_lib_caches)
  set(windows_default ON)
else()
  set(windows_default OFF)
endif()
option(VELTRANE_WINDOWS_TESTS "Cross-build the Windows game and test it under Wine" ${windows_default})
if(VELTRANE_WINDOWS_TESTS)
  add_test(NAME windows_wine
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/run.sh ${CMAKE_SOURCE_DIR} $<TARGET_FILE:veltrane> ${GAME_DIR})
  set_tests_properties(windows_wine PROPERTIES TIMEOUT 3600 LABELS windows RUN_SERIAL TRUE)
  add_test(NAME windows_window
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/window.sh ${CMAKE_SOURCE_DIR} ${GAME_DIR})
  set_tests_properties(windows_window PROPERTIES TIMEOUT 300 LABELS windows RUN_SERIAL TRUE
    DEPENDS windows_wine)
endif()
