# The monitor window program for Windows (Win32), beside kestrova-check.
add_executable(kestrova WIN32 ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
kestrova_win32_resources(kestrova "Kestrova status monitor for MT4"
                         ${CMAKE_CURRENT_LIST_DIR}/kestrova.rc.in
                         ${CMAKE_CURRENT_LIST_DIR}/kestrova.manifest
                         ${CMAKE_CURRENT_LIST_DIR}/kestrova.ico)
target_include_directories(kestrova PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(kestrova PRIVATE kestrova_window_win32)
target_link_options(kestrova PRIVATE -municode)
install(TARGETS kestrova RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# For the trader: a README, the project's whole README.md, and a Path.txt to put the status
# folder in, beside the programs.
set(kestrova_win32_docs ${CMAKE_CURRENT_BINARY_DIR}/package)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt ${kestrova_win32_docs}/README.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Path.txt ${kestrova_win32_docs}/Path.txt @ONLY
               NEWLINE_STYLE CRLF)
install(FILES ${kestrova_win32_docs}/README.txt ${kestrova_win32_docs}/Path.txt
              ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_BINDIR})
