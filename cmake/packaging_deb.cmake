# The Debian package, kestrova_<version>_amd64.deb: both programs in /usr/bin, the desktop entry
# and icon, the manual pages, and the package's README, the project's README.md, copyright and
# changelog in /usr/share/doc/kestrova. Its dependencies come from the binaries (dpkg-shlibdeps), and one
# from the window system's plugin.
set(KESTROVA_MAINTAINER "Kestrova developers <kestrova@example.org>")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_PACKAGE_NAME kestrova)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KESTROVA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to what dpkg-shlibdeps finds: the window does not start without Qt's xcb plugin, which
# no binary links to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Its Installed-Size counted the same on every file system.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_installed_size.cmake)
# Below the one-line summary of CPACK_PACKAGE_DESCRIPTION_SUMMARY.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kestrova shows a small window that stays above all others: a profit line and,
for EUR/USD and GBP/USD, five coloured lights (M, A, V5, V3 and T) read every
10 seconds from two status files that a trading platform writes.
kestrova-check prints once, as text, what the window would show.
.
Each user's ~/.config/kestrova/Path.txt names the folder of the status
files: see /usr/share/doc/kestrova/README.")

set(kestrova_deb_dir ${PROJECT_BINARY_DIR}/debian)
set(kestrova_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/kestrova)
configure_file(${PROJECT_SOURCE_DIR}/share/debian/changelog.in ${kestrova_deb_dir}/changelog @ONLY)
kestrova_gzip(${kestrova_deb_dir}/changelog)
add_custom_target(kestrova_debian_docs ALL DEPENDS ${kestrova_deb_dir}/changelog.gz)

install(FILES ${PROJECT_SOURCE_DIR}/share/debian/README ${PROJECT_SOURCE_DIR}/README.md
              ${PROJECT_SOURCE_DIR}/share/debian/copyright ${kestrova_deb_dir}/changelog.gz
        DESTINATION ${kestrova_doc_dir} COMPONENT debian EXCLUDE_FROM_ALL)
