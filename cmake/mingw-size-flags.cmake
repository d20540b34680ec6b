# The Windows build's compile and link flags per build type, read after CMake's own for the
# compiler, so that they replace CMake's (which would end in -O3) instead of coming before them.
# The linker drops the sections no one uses, and the symbols.
set(kestrova_size_flags "-Os -DNDEBUG -ffunction-sections -fdata-sections")
foreach(language C CXX)
  set(CMAKE_${language}_FLAGS_RELEASE_INIT "${kestrova_size_flags}")
  set(CMAKE_${language}_FLAGS_MINSIZEREL_INIT "${kestrova_size_flags}")
endforeach()
foreach(type RELEASE MINSIZEREL)
  set(CMAKE_EXE_LINKER_FLAGS_${type}_INIT "-s -Wl,--gc-sections")
endforeach()
