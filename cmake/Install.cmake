# Installing like a distribution's game (cmake --install, any prefix):
#   games/veltrane                    the executable (bin/veltrane links to it)
#   share/games/veltrane/             every data file of the game directory
#   share/applications/veltrane.desktop, share/icons/hicolor/NxN/apps/veltrane.png
#   share/metainfo/                   AppStream metadata
#   share/man/man6/veltrane.6.gz, share/doc/veltrane/ (copyright, changelog)
# and the Debian package: cpack -G DEB in the build directory.
# The executable finds share/games/veltrane from its own folder
# (src/shell/game_location.h), so the prefix may be moved after installing.
set(VELTRANE_APP_ID org.veltrane.Veltrane)
set(VELTRANE_DATA_DEST share/games/veltrane)
set(PACKAGING_SRC ${CMAKE_SOURCE_DIR}/packaging)
set(PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${PACKAGING_OUT})

install(TARGETS veltrane RUNTIME DESTINATION games)
# Many shells leave /usr/games off the PATH; bin/veltrane is the same program.
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK ../games/veltrane \"\${bin}/veltrane\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${bin}/veltrane\")
  message(STATUS \"Installing: \${bin}/veltrane -> ../games/veltrane\")")

# The data: every generated file, in its place under the game directory.
# Files a player leaves in the build tree's game folder (settings, saves,
# captures) are not among them.
foreach(file IN LISTS ART_OUTPUTS SOUND_OUTPUTS MAP_OUTPUTS)
  file(RELATIVE_PATH rel ${GAME_DIR} ${file})
  get_filename_component(sub "${rel}" DIRECTORY)
  install(FILES ${file} DESTINATION ${VELTRANE_DATA_DEST}/${sub})
endforeach()

# Menu icons, drawn by artgen from the hero's sprite (when the pictures are built).
set(APP_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(APP_ICONS)
if(TARGET artgen)
  foreach(size 32 48 64 128 256)
    list(APPEND APP_ICONS ${APP_ICON_DIR}/veltrane-${size}.png)
    install(FILES ${APP_ICON_DIR}/veltrane-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME veltrane.png)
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

install(FILES ${PACKAGING_SRC}/veltrane.desktop DESTINATION share/applications)
install(FILES ${PACKAGING_OUT}/${VELTRANE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PACKAGING_OUT}/veltrane.6.gz DESTINATION share/man/man6)
install(FILES ${PACKAGING_SRC}/copyright ${PACKAGING_OUT}/changelog.gz DESTINATION share/doc/veltrane)

# ---- the Debian package -------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Veltrane developers")
set(CPACK_PACKAGE_CONTACT "The Veltrane developers <games@veltrane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small action role-playing game")
# The package's long description, under the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A hero walks over tile maps, fights monsters in real time by running
into them, talks to townspeople, shops in the town's buildings, equips
weapons, armour, shields and rings, and saves in ten slots.

Each player's settings and saves are kept in their home directory.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries (SDL2, its mixer and text libraries, the C++ runtime) are
# read from the built executable; the fonts it opens by path are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
include(CPack)
