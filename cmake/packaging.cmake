# Packages made with CPack: a portable archive and a Debian package on Linux (cpack makes both);
# the Windows package has its own file.
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VENDOR "Kestrova")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")

if(NOT WIN32)
  # kestrova and kestrova-check in bin/, beside which Path.txt goes, and a README that says so.
  set(CPACK_GENERATOR TGZ DEB)
  set(CPACK_PACKAGE_FILE_NAME "kestrova-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR}")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_STRIP_FILES ON)
  # A stripped install (the packages') leaves out the compilers' notes in .comment as well.
  set(kestrova_programs kestrova-check)
  if(KESTROVA_WINDOW)
    list(APPEND kestrova_programs kestrova)
  endif()
  foreach(program ${kestrova_programs})
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/share/README.portable.txt
          DESTINATION . RENAME README.txt
          COMPONENT portable EXCLUDE_FROM_ALL)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
  # The READMEs are for the archive alone: an install into a prefix leaves them out.
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  include(${CMAKE_CURRENT_LIST_DIR}/man_pages.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/packaging_deb.cmake)
  # Which components each package takes: cpack reads this file once for each generator.
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/packaging_components.cmake)
endif()

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/packaging_win32.cmake)
endif()
# Last, so that CPack's configuration takes every setting above.
include(CPack)
