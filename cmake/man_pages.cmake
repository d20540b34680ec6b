# The manual pages, kestrova(1) and kestrova-check(1), with the project's version and the
# release's date in their title line, gzipped (kestrova_gzip). They install with the programs, so
# that the Debian package and the portable archive both carry them. The date is the day of
# SOURCE_DATE_EPOCH (scripts/release.sh sets it to the last commit's time), in UTC, or of the
# configure run where it is not set.

# kestrova_gzip(FILE): builds FILE.gz (a man page, the Debian changelog), compressed as Debian
# wants it: with no file name or time stamp inside.
function(kestrova_gzip file)
  add_custom_command(OUTPUT ${file}.gz COMMAND gzip -9 -n -c ${file} > ${file}.gz DEPENDS ${file}
                     VERBATIM)
endfunction()

string(TIMESTAMP KESTROVA_RELEASE_DATE "%Y-%m-%d" UTC)
set(kestrova_man_dir ${PROJECT_BINARY_DIR}/man)
set(kestrova_man_pages)
foreach(page kestrova.1 kestrova-check.1)
  configure_file(${PROJECT_SOURCE_DIR}/share/man/${page} ${kestrova_man_dir}/${page} @ONLY)
  kestrova_gzip(${kestrova_man_dir}/${page})
  list(APPEND kestrova_man_pages ${kestrova_man_dir}/${page}.gz)
endforeach()
add_custom_target(kestrova_man_pages ALL DEPENDS ${kestrova_man_pages})
install(FILES ${kestrova_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
