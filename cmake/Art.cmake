# Pictures of the game: the host tool artgen draws them from assets/ at build
# time (tools/artgen/README.md).
file(GLOB ARTGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/artgen/*.cpp)
# The catalogue reader is the game's own (tools/artgen/labels.cpp).
add_executable(artgen ${ARTGEN_SOURCES} ${CMAKE_SOURCE_DIR}/src/lang/mo_file.cpp)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/lang/mo_file.cpp PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(artgen PRIVATE PkgConfig::SDL2)
set_target_properties(artgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools/artgen)

file(GLOB_RECURSE ART_ASSET_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*)
set(ART_TILE_CATALOGUE ${CMAKE_SOURCE_DIR}/assets/tiles.txt)

set(ART_OUTPUTS
  ${GAME_DIR}/Title_bg0
  ${GAME_DIR}/Tile001
  ${GAME_DIR}/Home1 ${GAME_DIR}/Home2 ${GAME_DIR}/Home3 ${GAME_DIR}/Home4
  ${GAME_DIR}/Home5 ${GAME_DIR}/Home6 ${GAME_DIR}/Home7 ${GAME_DIR}/Home8
  ${GAME_DIR}/Equip_bg
  ${GAME_DIR}/bg_status
  ${GAME_RES_DIR}/Image_frame.bmp
  ${GAME_RES_DIR}/Image_equip.bmp
  ${GAME_RES_DIR}/ImageList_window.bmp
  ${GAME_RES_DIR}/ImageList_tile.bmp
  ${GAME_RES_DIR}/ImageList_char000.bmp
  ${GAME_RES_DIR}/ImageList_char001.bmp
  ${GAME_RES_DIR}/ImageList_char002.bmp
  ${GAME_RES_DIR}/ImageList_equip_tip.bmp
  ${GAME_RES_DIR}/Anim_tiles.bmp
  ${GAME_RES_DIR}/Anim_title.bmp
  ${GAME_RES_DIR}/Walk_char000.bmp
  ${GAME_RES_DIR}/Walk_char001.bmp)

add_custom_command(
  OUTPUT ${ART_OUTPUTS}
  COMMAND artgen --tiles ${ART_TILE_CATALOGUE} --game ${GAME_DIR} --res ${GAME_RES_DIR}
  DEPENDS artgen ${ART_TILE_CATALOGUE} ${ART_ASSET_SOURCES}
  COMMENT "Drawing the game's pictures"
  VERBATIM)
add_custom_target(art DEPENDS ${ART_OUTPUTS})
add_dependencies(gamedata art)

# Review picture: cmake --build <dir> --target contact_sheet
add_custom_target(contact_sheet
  COMMAND artgen --tiles ${ART_TILE_CATALOGUE} --contact-sheet ${CMAKE_BINARY_DIR}/contact_sheet.bmp
  DEPENDS artgen
  COMMENT "Writing ${CMAKE_BINARY_DIR}/contact_sheet.bmp"
  VERBATIM)

# Review page: cmake --build <dir> --target art_review writes <dir>/art_review/
# (every map, the contact sheet, buildings, screens, and before | after crops
# against ART_REVIEW_BEFORE, the art as it was before the last art pass).
set(ART_REVIEW_BEFORE 262ad6a CACHE STRING "commit whose art the review's before/after crops compare with")
add_custom_target(art_review
  COMMAND ${CMAKE_SOURCE_DIR}/tools/artgen/review.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
          ${CMAKE_BINARY_DIR}/art_review ${ART_REVIEW_BEFORE}
  COMMENT "Writing the art review to ${CMAKE_BINARY_DIR}/art_review"
  USES_TERMINAL
  VERBATIM)
add_dependencies(art_review artgen mapc gamedata veltrane)
