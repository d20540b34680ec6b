# Read by cpack once for each generator: the programs and manual pages (the install's unnamed
# component) go into both packages; the archive adds its README, the Debian package the desktop
# entry, the icon and its documentation.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_COMPONENTS_ALL Unspecified desktop debian)
  # The archive's top folder has no place in a package installed into /.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  set(CPACK_COMPONENTS_ALL Unspecified portable)
endif()
