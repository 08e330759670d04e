# The message catalogues: assets/lang/CODE.po compiled into game/lang/CODE.mo.
# Before compiling, the catalogues are checked against the texts marked in the
# code and against each other (tools/lang/check_catalogues.py): a text missing
# from a language, untranslated, fuzzy or with other placeholders fails the build.
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
find_program(XGETTEXT_EXECUTABLE xgettext REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(LANG_SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets/lang)
set(GAME_LANG_DIR ${GAME_DIR}/lang)
set(VELTRANE_LANGUAGES ja en)
file(GLOB_RECURSE LANG_CODE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h
     ${CMAKE_SOURCE_DIR}/tools/artgen/*.cpp ${CMAKE_SOURCE_DIR}/tools/artgen/*.h)

set(lang_check_args)
set(lang_po_files ${LANG_SOURCE_DIR}/original.po)
foreach(code ${VELTRANE_LANGUAGES})
  list(APPEND lang_check_args ${code}=${LANG_SOURCE_DIR}/${code}.po)
  list(APPEND lang_po_files ${LANG_SOURCE_DIR}/${code}.po)
endforeach()

set(lang_stamp ${CMAKE_BINARY_DIR}/lang/checked.stamp)
add_custom_command(OUTPUT ${lang_stamp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/lang
  COMMAND ${CMAKE_SOURCE_DIR}/tools/lang/extract.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/lang/texts.pot
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/lang/check_catalogues.py
          ${CMAKE_BINARY_DIR}/lang/texts.pot ${LANG_SOURCE_DIR}/original.po ${lang_check_args}
  COMMAND ${CMAKE_COMMAND} -E touch ${lang_stamp}
  DEPENDS ${LANG_CODE_SOURCES} ${lang_po_files} ${CMAKE_SOURCE_DIR}/tools/lang/extract.sh
          ${CMAKE_SOURCE_DIR}/tools/lang/check_catalogues.py ${CMAKE_SOURCE_DIR}/tools/lang/po.py
  COMMENT "Checking the message catalogues against the code"
  VERBATIM)

set(lang_outputs)
foreach(code original ${VELTRANE_LANGUAGES})
  set(mo ${GAME_LANG_DIR}/${code}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_LANG_DIR}
    COMMAND ${MSGFMT_EXECUTABLE} --check --statistics -o ${mo} ${LANG_SOURCE_DIR}/${code}.po
    DEPENDS ${LANG_SOURCE_DIR}/${code}.po ${lang_stamp}
    COMMENT "Compiling the ${code} catalogue"
    VERBATIM)
  list(APPEND lang_outputs ${mo})
endforeach()

# The pictures with words in them, per language whose words differ from the
# original's, drawn by the art tool with the words of that language's
# catalogue into game/lang/CODE/ (the game prefers them, src/lang/messages.h).
set(VELTRANE_PICTURE_LANGUAGES ja)
if(TARGET artgen)
  foreach(code ${VELTRANE_PICTURE_LANGUAGES})
    set(dir ${GAME_LANG_DIR}/${code})
    set(pictures ${dir}/Title_bg0 ${dir}/bg_status ${dir}/res/Image_frame.bmp ${dir}/res/Image_equip.bmp)
    add_custom_command(OUTPUT ${pictures}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/res
      COMMAND artgen --labels ${GAME_LANG_DIR}/${code}.mo --pictures ${dir}
      DEPENDS artgen ${GAME_LANG_DIR}/${code}.mo ${ART_ASSET_SOURCES}
      COMMENT "Drawing the pictures with words in ${code}"
      VERBATIM)
    list(APPEND lang_outputs ${pictures})
  endforeach()
endif()
add_custom_target(catalogues DEPENDS ${lang_outputs})
add_dependencies(gamedata catalogues)
set(LANG_OUTPUTS ${lang_outputs})
