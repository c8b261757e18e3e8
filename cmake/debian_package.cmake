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
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-urw-base35, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
