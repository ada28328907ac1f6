# `cpack -G DEB` in the build directory makes a Debian package of what
# `cmake --install` installs. Build with -DCMAKE_BUILD_TYPE=Release for a package:
# a sanitizer build would make the package depend on the sanitizer runtimes.
set(CPACK_PACKAGE_NAME quellmar)
set(CPACK_PACKAGE_VENDOR "The Quellmar developers")
set(CPACK_PACKAGE_CONTACT "The Quellmar developers <quellmar@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text-mode viewer for space strategy game turn files")
set(CPACK_PACKAGE_DESCRIPTION
    "Quellmar shows, record by record, what the turn result file (RST) of a\n"
    "multi-player space strategy game reports to a player: own ships, planets,\n"
    "starbases and their storage, foreign ships in sight, messages, combat\n"
    "recordings and the score table, with the game arithmetic beside the raw\n"
    "numbers. quellmar-export writes the same turn as JSON or CSV for scripts;\n"
    "quellmar-diff reports what changed between two turns of one player.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A viewer of game files, not a game: Debian's games section is for games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the programs link (ncursesw, tinfo, the C++
# runtime) and writes their package names and versions into Depends.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian keeps manual pages compressed; `cmake --install` leaves them plain, so
# they are compressed in the package's staging tree only. A native package also
# carries its changelog, compressed, beside the README (packaging/changelog, in
# Debian's changelog format, one entry per release).
file(WRITE ${PROJECT_BINARY_DIR}/prepare_package_tree.cmake
     "set(changelog \"${PROJECT_SOURCE_DIR}/packaging/changelog\")\n")
file(APPEND ${PROJECT_BINARY_DIR}/prepare_package_tree.cmake [=[
file(GLOB_RECURSE pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.1")
list(FILTER pages INCLUDE REGEX "/man/man1/[^/]+\\.1$")
foreach(page ${pages})
  execute_process(COMMAND gzip -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(GLOB_RECURSE readmes "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/README.md")
list(FILTER readmes INCLUDE REGEX "/doc/quellmar/README\\.md$")
foreach(readme ${readmes})
  get_filename_component(doc ${readme} DIRECTORY)
  execute_process(COMMAND gzip -9nc ${changelog} OUTPUT_FILE ${doc}/changelog.gz
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
]=])
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/prepare_package_tree.cmake)

set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build[^/]*/" "/demo-game/" "/fuzz/corpus-")
include(CPack)
