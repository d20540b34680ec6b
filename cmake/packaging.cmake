# Packages made with CPack: a portable archive on Linux; the Windows package has its own file.
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VENDOR "Kestrova")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")

if(NOT WIN32)
  # kestrova and kestrova-check in bin/, beside which Path.txt goes, and a README that says so.
  set(CPACK_GENERATOR TGZ)
  set(CPACK_PACKAGE_FILE_NAME "kestrova-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR}")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_STRIP_FILES ON)
  install(FILES ${PROJECT_SOURCE_DIR}/share/README.portable.txt
          DESTINATION . RENAME README.txt
          COMPONENT portable EXCLUDE_FROM_ALL)
  # The README is for the archive alone: an install into a prefix leaves it out.
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  get_cmake_property(kestrova_components COMPONENTS)
  set(CPACK_COMPONENTS_ALL ${kestrova_components})
endif()

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/packaging_win32.cmake OPTIONAL)
endif()
# Last, so that CPack's configuration takes every setting above.
include(CPack)
