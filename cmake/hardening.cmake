# Debian's hardening, as dpkg-buildflags gives it on Debian 12, for the native optimised builds
# (those that make the packages): checked buffer functions, stack protection, and relocations
# resolved at start-up and then read-only. Windows programs load at an address of the system's
# choosing (with the relocations that takes) and run with data execution prevention, whatever
# the linker's defaults are, and have the same stack protection; its library is linked in
# statically, as everything else is (cmake/mingw-i686.cmake), so no DLL comes with it.
if(WIN32)
  add_link_options(LINKER:--dynamicbase LINKER:--nxcompat LINKER:--enable-reloc-section)
  add_compile_options(-fstack-protector-strong)
  add_link_options(-fstack-protector-strong)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(kestrova_optimised $<CONFIG:Release,RelWithDebInfo>)
  add_compile_definitions($<${kestrova_optimised}:_FORTIFY_SOURCE=2>)
  add_compile_options($<${kestrova_optimised}:-fstack-protector-strong>)
  add_link_options($<${kestrova_optimised}:LINKER:-z,relro> $<${kestrova_optimised}:LINKER:-z,now>)
endif()
