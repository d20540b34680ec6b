# The Windows package: a ZIP of kestrova.exe, kestrova-check.exe, the README and an example
# Path.txt, all in one folder, as the programs are meant to be copied.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME "kestrova-${PROJECT_VERSION}-win32")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# No CPACK_STRIP_FILES: Release links its programs stripped, and a second strip would stamp
# them with the time it ran.
# Installed as one component, so that cpack lists the files sorted by name, not in the order the
# file system happens to give them.
set(CPACK_COMPONENTS_ALL Unspecified)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
