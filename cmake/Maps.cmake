# The six maps the hero walks: text sources under assets/maps/ compiled by the
# host tool mapc into map001.fmf .. map006.fmf (tools/mapc/README.md).
set(MAPC_LIBRARY_SOURCES
  ${CMAKE_SOURCE_DIR}/tools/mapc/catalogue.cpp
  ${CMAKE_SOURCE_DIR}/tools/mapc/fmf.cpp
  ${CMAKE_SOURCE_DIR}/tools/mapc/map_source.cpp
  ${CMAKE_SOURCE_DIR}/tools/mapc/world.cpp
  ${CMAKE_SOURCE_DIR}/tools/mapc/walk.cpp
  ${CMAKE_SOURCE_DIR}/tools/mapc/checker.cpp
  ${CMAKE_SOURCE_DIR}/tools/mapc/bmp.cpp
  ${CMAKE_SOURCE_DIR}/tools/mapc/render.cpp)
add_library(mapc_lib STATIC ${MAPC_LIBRARY_SOURCES})
target_include_directories(mapc_lib PUBLIC ${CMAKE_SOURCE_DIR}/tools/mapc)
# The walk and camera checks use the game's own rules (cmake/Game.cmake).
target_link_libraries(mapc_lib PUBLIC veltrane_rules)

add_executable(mapc ${CMAKE_SOURCE_DIR}/tools/mapc/main.cpp)
target_link_libraries(mapc PRIVATE mapc_lib)
set_target_properties(mapc PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools/mapc)

set(MAP_NUMBERS 001 002 003 004 005 006)
set(MAP_SOURCES)
set(MAP_OUTPUTS)
foreach(n ${MAP_NUMBERS})
  list(APPEND MAP_SOURCES ${CMAKE_SOURCE_DIR}/assets/maps/map${n}.map)
  list(APPEND MAP_OUTPUTS ${GAME_DIR}/map${n}.fmf)
endforeach()
set(MAP_TILE_CATALOGUE ${CMAKE_SOURCE_DIR}/assets/tiles.txt)

add_custom_command(
  OUTPUT ${MAP_OUTPUTS}
  COMMAND mapc compile --tiles ${MAP_TILE_CATALOGUE} --out ${GAME_DIR} ${MAP_SOURCES}
  DEPENDS mapc ${MAP_TILE_CATALOGUE} ${MAP_SOURCES}
  COMMENT "Compiling the maps"
  VERBATIM)
add_custom_target(maps DEPENDS ${MAP_OUTPUTS})
add_dependencies(gamedata maps)

# Review pictures: cmake --build <dir> --target map_pictures
# writes <build>/map_pictures/map00N.bmp (2048 x 2048) with the game's art.
set(MAP_PICTURE_DIR ${CMAKE_BINARY_DIR}/map_pictures)
set(MAP_PICTURE_ART)
if(TARGET art)
  set(MAP_PICTURE_ART art)
endif()
add_custom_target(map_pictures
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MAP_PICTURE_DIR}/marked
  COMMAND mapc render --game ${GAME_DIR} --out ${MAP_PICTURE_DIR} ${MAP_OUTPUTS}
  COMMAND mapc render --marks --game ${GAME_DIR} --out ${MAP_PICTURE_DIR}/marked ${MAP_OUTPUTS}
  DEPENDS mapc maps ${MAP_PICTURE_ART}
  COMMENT "Writing the map pictures to ${MAP_PICTURE_DIR}"
  VERBATIM)
