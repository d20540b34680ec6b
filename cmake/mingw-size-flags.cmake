# The Windows build's compile flags per build type, read after CMake's own for the compiler, so
# that they replace CMake's (which would end in -O3) instead of coming before them.
set(kestrova_size_flags "-Os -DNDEBUG -ffunction-sections -fdata-sections")
foreach(language C CXX)
  set(CMAKE_${language}_FLAGS_RELEASE_INIT "${kestrova_size_flags}")
  set(CMAKE_${language}_FLAGS_MINSIZEREL_INIT "${kestrova_size_flags}")
endforeach()
