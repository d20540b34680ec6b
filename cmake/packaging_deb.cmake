# The Debian package, kestrova_<version>_amd64.deb: both programs in /usr/bin, the desktop entry
# and icon, the manual pages, and the README, copyright and changelog in
# /usr/share/doc/kestrova. Its dependencies come from the binaries (dpkg-shlibdeps).
set(KESTROVA_MAINTAINER "Kestrova developers <kestrova@example.org>")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_PACKAGE_NAME kestrova)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KESTROVA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Below the one-line summary of CPACK_PACKAGE_DESCRIPTION_SUMMARY.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kestrova shows a small window that stays above all others: a profit line and,
for EUR/USD and GBP/USD, five coloured lights (M, A, V5, V3 and T) read every
10 seconds from two status files that a trading platform writes.
kestrova-check prints once, as text, what the window would show.
.
Path.txt, beside the installed kestrova (/usr/bin/Path.txt) or in
~/.config/kestrova/, names the folder of the status files: see
/usr/share/doc/kestrova/README.")

set(kestrova_deb_dir ${PROJECT_BINARY_DIR}/debian)
set(kestrova_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/kestrova)
configure_file(${PROJECT_SOURCE_DIR}/share/debian/changelog.in ${kestrova_deb_dir}/changelog @ONLY)
foreach(page kestrova.1 kestrova-check.1)
  configure_file(${PROJECT_SOURCE_DIR}/share/man/${page} ${kestrova_deb_dir}/${page} @ONLY)
endforeach()

# Debian wants these compressed, with no name or time stamp inside.
set(kestrova_gzipped)
foreach(file changelog kestrova.1 kestrova-check.1)
  add_custom_command(OUTPUT ${kestrova_deb_dir}/${file}.gz
                     COMMAND gzip -9 -n -c ${kestrova_deb_dir}/${file} > ${kestrova_deb_dir}/${file}.gz
                     DEPENDS ${kestrova_deb_dir}/${file} VERBATIM)
  list(APPEND kestrova_gzipped ${kestrova_deb_dir}/${file}.gz)
endforeach()
add_custom_target(kestrova_debian_docs ALL DEPENDS ${kestrova_gzipped})

install(FILES ${PROJECT_SOURCE_DIR}/share/debian/README ${PROJECT_SOURCE_DIR}/share/debian/copyright
              ${kestrova_deb_dir}/changelog.gz
        DESTINATION ${kestrova_doc_dir} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${kestrova_deb_dir}/kestrova.1.gz ${kestrova_deb_dir}/kestrova-check.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT debian EXCLUDE_FROM_ALL)
