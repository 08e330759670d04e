# The game: one static library with every subsystem (so the tests can link
# it) and the executable built from main.cpp, placed in the game directory.
# The field's walking and camera rules are a library of their own, without
# SDL or game state, that the map tool proves the maps with.
set(VELTRANE_RULES_SOURCES
  ${CMAKE_SOURCE_DIR}/src/field/walking.cpp
  ${CMAKE_SOURCE_DIR}/src/field/camera.cpp)
add_library(veltrane_rules STATIC ${VELTRANE_RULES_SOURCES})
target_include_directories(veltrane_rules PUBLIC ${CMAKE_SOURCE_DIR}/src)

file(GLOB_RECURSE VELTRANE_CORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(REMOVE_ITEM VELTRANE_CORE_SOURCES ${CMAKE_SOURCE_DIR}/src/main.cpp ${VELTRANE_RULES_SOURCES})

add_library(veltrane_core STATIC ${VELTRANE_CORE_SOURCES})
target_include_directories(veltrane_core PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(veltrane_core PUBLIC veltrane_rules PkgConfig::SDL2)

add_executable(veltrane ${CMAKE_SOURCE_DIR}/src/main.cpp)
target_link_libraries(veltrane PRIVATE veltrane_core)
set_target_properties(veltrane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GAME_DIR})
add_dependencies(veltrane gamedata)
