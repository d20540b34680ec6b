# The monitor window program for Linux (Qt), beside kestrova-check.
add_executable(kestrova ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(kestrova PRIVATE kestrova_window_qt)
install(TARGETS kestrova RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop entry starts `kestrova` from PATH: an install into a prefix and the Debian package
# take it with its icon; the portable archive, whose bin/ is on no PATH, leaves both out.
set(kestrova_share_dir ${PROJECT_SOURCE_DIR}/share)
install(FILES ${kestrova_share_dir}/applications/kestrova.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
install(FILES ${kestrova_share_dir}/icons/hicolor/scalable/apps/kestrova.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT desktop)
