# The Debian package of the game and its tools: `make package`, or cpack -G DEB in a build folder.
# Its library dependencies are computed from the installed programs by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME splatto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pie-throwing arcade game with thirteen holes")
# The long description, wrapped as Debian wants it (lines below 80 characters).
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A face pops up out of thirteen holes at random, and the player has thirty\n"
    "seconds to hit it with as many cream pies as possible. Image sets replace the\n"
    "pictures, texts and cursor; a wizard and the splatto-set tool build new sets,\n"
    "and splatto-code verifies the score codes that players mail in.")
set(CPACK_STRIP_FILES ON)

# The Debian revision makes the package version 1.0.0-1: the game's version, packaged once.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(SPLATTO_PACKAGE_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(SPLATTO_MAINTAINER "Splatto author <${SPLATTO_AUTHOR_MAIL}>")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SPLATTO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SPLATTO_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The web-site and mail links go through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
# The game prefers X11 (XWayland in a Wayland session); Qt's Wayland plug-in serves sessions
# without XWayland.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)

# The files of the package alone (its change log, the lintian overrides), which data/debian lists.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_BINARY_DIR}/debian/packageonly.cmake)

include(CPack)
