# The resources of the Windows programs: each one's manifest and version resource, both from the
# project's version, and whatever else its resource script adds (kestrova.exe's icon).
enable_language(RC)

# kestrova_win32_resources(TARGET DESCRIPTION RC_TEMPLATE MANIFEST_TEMPLATE [FILE...]):
# configures RC_TEMPLATE into TARGET's sources. The script includes KESTROVA_VERSION_RC, the
# version block of app/win32/version.rc.in with DESCRIPTION, and names KESTROVA_MANIFEST,
# MANIFEST_TEMPLATE with the supported Windows versions of app/win32/supported_os.manifest,
# which both programs share. The FILEs are others the script takes in (an icon).
function(kestrova_win32_resources target description rc_template manifest_template)
  set(KESTROVA_PROGRAM ${target})
  set(KESTROVA_PROGRAM_DESCRIPTION "${description}")
  set(shared ${PROJECT_SOURCE_DIR}/app/win32)
  file(READ ${shared}/supported_os.manifest KESTROVA_SUPPORTED_OS)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  set(KESTROVA_MANIFEST ${out}/${target}.manifest)
  set(KESTROVA_VERSION_RC ${out}/version.rc)
  set(KESTROVA_RC_DIR ${shared})
  configure_file(${manifest_template} ${KESTROVA_MANIFEST} @ONLY)
  configure_file(${shared}/version.rc.in ${KESTROVA_VERSION_RC} @ONLY)
  configure_file(${rc_template} ${out}/${target}.rc @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shared}/supported_os.manifest)
  target_sources(${target} PRIVATE ${out}/${target}.rc)
  set_property(SOURCE ${out}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS ${KESTROVA_MANIFEST}
                                                                       ${KESTROVA_VERSION_RC} ${ARGN})
endfunction()
