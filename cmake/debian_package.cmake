# cpack -G DEB: zenorama_<version>_<arch>.deb from what `cmake --install` installs.
# Its Depends are the packages of the shared libraries its executables link (dpkg-shlibdeps
# reads every dynamically linked ELF file in the package: zenorama, zenorama-galaxy and the
# full tool it runs, libexec/zenorama/zenorama-galaxy-qt; Qt 6 with its platform and CUPS
# print plugins, zlib ...) and the fonts the map and the dialogs are drawn in, which no
# library names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zenorama)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zenorama developers")
set(CPACK_PACKAGE_CONTACT "Zenorama developers <zenorama@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "galaxy map viewer and editor for Quorvex 3.0")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Zenorama shows the galaxy of a Quorvex 3.0 game as a star map that can be\n"
  "scrolled, zoomed and printed, and edits the four galaxy files that the game\n"
  "host keeps: planets, their coordinates, the race names and the ships.\n"
  "zenorama-galaxy makes, summarises and draws galaxies from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The Debian revision makes it a non-native package, whose own changelog is
# changelog.Debian.gz. Section utils: the games section is for programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-urw-base35, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)

include(GNUInstallDirs)
# What Debian policy asks of every package in /usr/share/doc/zenorama: the copyright in
# the machine-readable format, and the changelog compressed without a time stamp. The
# entry's date is the build's, or SOURCE_DATE_EPOCH's when set, for a repeatable package.
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(changelog ${CMAKE_BINARY_DIR}/debian/changelog.Debian)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND gzip -9 --no-name --force --keep ${changelog}
  DEPENDS ${changelog}
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${changelog}.gz
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zenorama)
include(CPack)
