# SPDX-License-Identifier: GPL-3.0-or-later
# cpack -G DEB: a Debian package of what cmake --install puts under /usr. Build it from a
# Release configuration (scripts/package does); the binaries are stripped, the library
# dependencies found by dpkg-shlibdeps. scripts/package checks the result with lintian.
set(WEM_MAINTAINER "The WEM developers <wem-developers@users.noreply.github.com>")
set(CPACK_PACKAGE_NAME wem)
set(CPACK_PACKAGE_VENDOR "The WEM developers")
set(CPACK_PACKAGE_CONTACT ${WEM_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "game master's program for the classic seven-power negotiation board game")
# Debian shows the description's lines as they are: at most 80 columns each.
set(CPACK_PACKAGE_DESCRIPTION
    "WEM keeps the situation of a game of the classic seven-power board game of
negotiation and simultaneous movement, takes the orders of every season,
resolves them by the adjudication rules and draws the result on a map of
Europe. It prints and exports the season report and the map, and replays a
season or a whole game. wem-cli plays a game season by season from a shell.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs are in /usr/bin, where Debian keeps no games: "games" would want /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs a Qt platform plugin, which no library links; wem-cli loads zlib only
# when it reads a picture, so no link names it either.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, zlib1g")
# xdg-open opens exported text; Liberation Sans stands in for the map's Arial.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-liberation")

# Debian's own documents of the package: the copyright file in its machine-readable
# format and the changelog.
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(WEM_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
wem_gzip(${CMAKE_SOURCE_DIR}/cmake/debian/changelog ${WEM_CHANGELOG})
install(FILES ${WEM_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
