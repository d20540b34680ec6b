# The same bytes from any build of the same sources. The source and build folders are written
# as "." into the debug information and __FILE__, so that neither their names nor the GNU build
# id (computed over the debug information too) depend on where a clone lies. The Windows
# programs carry no link time stamp.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # The build folder is named last: when it lies inside the source folder, its mapping wins.
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                      -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()
if(WIN32)
  add_link_options(LINKER:--no-insert-timestamp)
endif()
