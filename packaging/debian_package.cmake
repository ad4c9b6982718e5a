# `cpack -G DEB` in the build folder makes tessara_VERSION_ARCH.deb.
# Library dependencies (Qt 6, SDL2, FluidSynth and what they need) are read from
# the program by dpkg-shlibdeps; what the game needs without linking to it is
# listed by hand: Qt's X11/Wayland platform plugins, a General MIDI soundfont
# for the music and the Japanese font of its windows.
set(CPACK_GENERATOR DEB)
# Only the game goes into the package; other parts of the tree (the ranking
# service) install in components of their own.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_PACKAGE_NAME tessara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "TIV SOFT")
set(CPACK_PACKAGE_CONTACT "Tessara developers <tessara@tessara.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "horizontally scrolling shooting game")
set(CPACK_PACKAGE_DESCRIPTION
  "Tessara is a horizontally scrolling shooting game with a Japanese user\n"
  "interface. You steer a small craft over green land, across the open sea and\n"
  "down under the waves, through waves of enemies, an escort group and a\n"
  "three-part boss. The launcher keeps five-row record tables, replays recorded\n"
  "plays and also speaks English.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fluid-soundfont-gm | timgm6mb-soundfont, fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

# Debian's documentation files: the copyright and a compressed changelog.
set(TESSARA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tessara)
set(TESSARA_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog)
file(WRITE ${TESSARA_CHANGELOG}
  "tessara (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
  "  * Packaged by the project's own build (cpack).\n\n"
  " -- ${CPACK_PACKAGE_CONTACT}  Fri, 18 Dec 2026 00:00:00 +0000\n")
add_custom_command(OUTPUT ${TESSARA_CHANGELOG}.gz
  COMMAND gzip -9nkf ${TESSARA_CHANGELOG}
  DEPENDS ${TESSARA_CHANGELOG} VERBATIM)
add_custom_target(tessara_changelog ALL DEPENDS ${TESSARA_CHANGELOG}.gz)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/copyright ${TESSARA_CHANGELOG}.gz
  DESTINATION ${TESSARA_DOC_DIR} COMPONENT game)

# Debian keeps games in /usr/games: the program is found there too.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/games)
file(CREATE_LINK ../bin/tessara ${CMAKE_CURRENT_BINARY_DIR}/games/tessara SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/games/tessara DESTINATION games
  COMPONENT game)

include(CPack)
