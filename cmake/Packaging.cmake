# The Debian package: `cpack -G DEB` in the build folder gives quorvane_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR Tessoral)
set(CPACK_PACKAGE_CONTACT "Tessoral <games@tessoral.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based space strategy game in Russian, with a map editor")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tessoral.org/quorvane)
# Qt and the C++ runtime as dpkg-shlibdeps finds them; libzip, which the programs open only when a
# map package is used, by the package of its soname; the fonts are read from the system's.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(REGEX REPLACE "^libzip[.]so[.]([0-9]+)$" "libzip\\1" quorvane_libzip_package ${QUORVANE_LIBZIP_SONAME})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, ${quorvane_libzip_package}")
# Qt's own texts (the editor's text menus) in Russian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The synopsis comes from the summary; CPack indents these lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorvane is a single-player, turn-based space strategy game. On a board of
25 x 22 cells you build ships on your planets, send fleets along their
routes and take the planets of the independents and of up to five computer
opponents. A new game is generated from three choices, or started on a
prepared map.

The package also holds QVEdit, the map editor, and quorvane-sim, which
plays games without a window. The texts of the game are in Russian.")

include(CPack)
