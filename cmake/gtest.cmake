# GoogleTest: Debian's installed package for native builds; built from Debian's source
# package with the cross toolchain when cross-compiling.
if(CMAKE_CROSSCOMPILING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
    add_library(GTest::gmock ALIAS gmock)
  endif()

  # Under Wine the C runtime turns every "\n" on stdout into CR LF, and CMake would take the
  # CR into the names of the tests it lists; every test program prints plain line ends.
  foreach(main gtest_main gmock_main)
    target_sources(${main} INTERFACE ${PROJECT_SOURCE_DIR}/tests/win32/stdout_line_ends.cpp)
  endforeach()

  # The tests are listed when ctest runs, in its Wine prefix, not while building.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
