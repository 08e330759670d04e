# The game: one static library with every subsystem (so the tests can link
# it) and the executable built from main.cpp, placed in the game directory.
# The field's walking and camera rules and its table of exits are a library
# of their own, without SDL or game state, that the map tool proves the maps
# with.
set(VELTRANE_RULES_SOURCES
  ${CMAKE_SOURCE_DIR}/src/field/walking.cpp
  ${CMAKE_SOURCE_DIR}/src/field/camera.cpp
  ${CMAKE_SOURCE_DIR}/src/field/exits.cpp)
add_library(veltrane_rules STATIC ${VELTRANE_RULES_SOURCES})
target_include_directories(veltrane_rules PUBLIC ${CMAKE_SOURCE_DIR}/src)

file(GLOB_RECURSE VELTRANE_CORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(REMOVE_ITEM VELTRANE_CORE_SOURCES ${CMAKE_SOURCE_DIR}/src/main.cpp ${VELTRANE_RULES_SOURCES})

add_library(veltrane_core STATIC ${VELTRANE_CORE_SOURCES})
target_include_directories(veltrane_core PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(veltrane_core PUBLIC veltrane_rules PkgConfig::SDL2)
if(VELTRANE_HARDENED)
  # Public: the executable and every test program linking the game get it too.
  set_target_properties(veltrane_core PROPERTIES POSITION_INDEPENDENT_CODE ON INTERFACE_POSITION_INDEPENDENT_CODE ON)
  target_compile_options(veltrane_core PUBLIC -fstack-protector-strong
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  target_link_options(veltrane_core INTERFACE LINKER:-z,relro,-z,now)
  # The rules go into the same executable: built the same way.
  set_target_properties(veltrane_rules PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_options(veltrane_rules PRIVATE -fstack-protector-strong
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

add_executable(veltrane ${CMAKE_SOURCE_DIR}/src/main.cpp)
target_link_libraries(veltrane PRIVATE veltrane_core)
target_compile_definitions(veltrane PRIVATE VELTRANE_VERSION="${PROJECT_VERSION}")
set_target_properties(veltrane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GAME_DIR})
add_dependencies(veltrane gamedata)
