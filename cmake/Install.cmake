# Installing like a distribution's game (cmake --install, any prefix):
#   games/veltrane                    the executable (bin/veltrane links to it)
#   share/games/veltrane/             every data file of the game directory
#   share/applications/veltrane.desktop, share/icons/hicolor/NxN/apps/veltrane.png
#   share/metainfo/                   AppStream metadata
#   share/man/man6/veltrane.6.gz, share/doc/veltrane/ (copyright, changelog)
# and the Debian packages: cpack -G DEB in the build directory makes two, as
# Debian packs its games: veltrane-data (component "data", Architecture: all)
# with the data and its own share/doc/veltrane-data, and veltrane (component
# "game") with everything else, depending on the data of its exact version.
# The executable finds share/games/veltrane from its own folder
# (src/shell/game_location.h), so the prefix may be moved after installing.
set(VELTRANE_APP_ID org.veltrane.Veltrane)
set(VELTRANE_DATA_DEST share/games/veltrane)
set(PACKAGING_SRC ${CMAKE_SOURCE_DIR}/packaging)
set(PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${PACKAGING_OUT})

install(TARGETS veltrane RUNTIME DESTINATION games COMPONENT game)
# A stripped executable (the packages) also loses the compiler's notes,
# which only say which compiler built it.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/veltrane\" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"cannot strip the notes of games/veltrane\")
    endif()
  endif()" COMPONENT game)
# Many shells leave PREFIX/games off the PATH (~/.local/games, /usr/local/games
# on some systems); bin/veltrane is the same program. The Debian package
# leaves the link out: Debian puts /usr/games on every user's PATH, and its
# policy keeps a game's programs there only (lintian warns of the link), so
# the link is a component of its own that no package carries.
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK ../games/veltrane \"\${bin}/veltrane\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${bin}/veltrane\")
  message(STATUS \"Installing: \${bin}/veltrane -> ../games/veltrane\")" COMPONENT bin_link)

# The data: every generated file, in its place under the game directory.
# Files a player leaves in the build tree's game folder (settings, saves,
# captures) are not among them.
foreach(file IN LISTS ART_OUTPUTS SOUND_OUTPUTS MAP_OUTPUTS LANG_OUTPUTS)
  file(RELATIVE_PATH rel ${GAME_DIR} ${file})
  get_filename_component(sub "${rel}" DIRECTORY)
  install(FILES ${file} DESTINATION ${VELTRANE_DATA_DEST}/${sub} COMPONENT data)
endforeach()

# Menu icons, drawn by artgen from the hero's sprite (when the pictures are built).
set(APP_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(APP_ICONS)
if(TARGET artgen)
  foreach(size 32 48 64 128 256)
    list(APPEND APP_ICONS ${APP_ICON_DIR}/veltrane-${size}.png)
    install(FILES ${APP_ICON_DIR}/veltrane-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME veltrane.png COMPONENT game)
  endforeach()
  add_custom_command(
    OUTPUT ${APP_ICONS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${APP_ICON_DIR}
    COMMAND artgen --icons ${APP_ICON_DIR}
    DEPENDS artgen
    COMMENT "Drawing the menu icons"
    VERBATIM)
endif()

# Texts that carry the version, and the compressed manual page and changelog.
configure_file(${PACKAGING_SRC}/${VELTRANE_APP_ID}.metainfo.xml ${PACKAGING_OUT}/${VELTRANE_APP_ID}.metainfo.xml @ONLY)
configure_file(${PACKAGING_SRC}/veltrane.6 ${PACKAGING_OUT}/veltrane.6 @ONLY)
configure_file(${PACKAGING_SRC}/changelog.in ${PACKAGING_OUT}/changelog @ONLY)
foreach(name veltrane.6 changelog)
  add_custom_command(
    OUTPUT ${PACKAGING_OUT}/${name}.gz
    COMMAND sh -c "gzip -9 -n -c '${PACKAGING_OUT}/${name}' > '${PACKAGING_OUT}/${name}.gz'"
    DEPENDS ${PACKAGING_OUT}/${name}
    VERBATIM)
endforeach()
add_custom_target(install_files ALL DEPENDS ${APP_ICONS} ${PACKAGING_OUT}/veltrane.6.gz ${PACKAGING_OUT}/changelog.gz)

install(FILES ${PACKAGING_SRC}/veltrane.desktop DESTINATION share/applications COMPONENT game)
install(FILES ${PACKAGING_OUT}/${VELTRANE_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT game)
install(FILES ${PACKAGING_OUT}/veltrane.6.gz DESTINATION share/man/man6 COMPONENT game)
# Each package carries the copyright and changelog in its own doc folder.
install(FILES ${PACKAGING_SRC}/copyright ${PACKAGING_OUT}/changelog.gz DESTINATION share/doc/veltrane COMPONENT game)
install(FILES ${PACKAGING_SRC}/copyright ${PACKAGING_OUT}/changelog.gz DESTINATION share/doc/veltrane-data
        COMPONENT data)

# ---- the Debian packages ------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Veltrane developers")
set(CPACK_PACKAGE_CONTACT "The Veltrane developers <games@veltrane.org>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME veltrane)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME veltrane-data)
# The first line of each description is the package's summary.
set(CPACK_DEBIAN_GAME_DESCRIPTION "small action role-playing game
A hero walks over tile maps, fights monsters in real time by running
into them, talks to townspeople, shops in the town's buildings, equips
weapons, armour, shields and rings, and saves in ten slots.

Each player's settings and saves are kept in their home directory.")
set(CPACK_DEBIAN_DATA_DESCRIPTION "small action role-playing game - data
The pictures, maps, music and sound effects of Veltrane, a small action
role-playing game. They are the same on every architecture.")
# The data is the same on every architecture, and the program needs the data
# of its own version.
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
# The libraries (SDL2, its mixer and text libraries, the C++ runtime) are
# read from the built executable; the fonts it opens by path are named here.
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "veltrane-data (= ${PROJECT_VERSION}), fonts-ipafont-gothic, fonts-ipafont-mincho")
include(CPack)
