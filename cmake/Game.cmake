# The game: one static library with every subsystem (so the tests can link
# it) and the executable built from main.cpp, placed in the game directory.
file(GLOB_RECURSE VELTRANE_CORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(REMOVE_ITEM VELTRANE_CORE_SOURCES ${CMAKE_SOURCE_DIR}/src/main.cpp)

add_library(veltrane_core STATIC ${VELTRANE_CORE_SOURCES})
target_include_directories(veltrane_core PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(veltrane_core PUBLIC PkgConfig::SDL2)
if(VELTRANE_HARDENED)
  # Public: the executable and every test program linking the game get it too.
  set_target_properties(veltrane_core PROPERTIES POSITION_INDEPENDENT_CODE ON INTERFACE_POSITION_INDEPENDENT_CODE ON)
  target_compile_options(veltrane_core PUBLIC -fstack-protector-strong
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  target_link_options(veltrane_core INTERFACE LINKER:-z,relro,-z,now)
endif()

add_executable(veltrane ${CMAKE_SOURCE_DIR}/src/main.cpp)
target_link_libraries(veltrane PRIVATE veltrane_core)
target_compile_definitions(veltrane PRIVATE VELTRANE_VERSION="${PROJECT_VERSION}")
set_target_properties(veltrane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GAME_DIR})
add_dependencies(veltrane gamedata)
