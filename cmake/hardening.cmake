# Debian's hardening, as dpkg-buildflags gives it on Debian 12, for the native optimised builds
# (those that make the packages): checked buffer functions, stack protection, and relocations
# resolved at start-up and then read-only.
if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(kestrova_optimised $<CONFIG:Release,RelWithDebInfo>)
  add_compile_definitions($<${kestrova_optimised}:_FORTIFY_SOURCE=2>)
  add_compile_options($<${kestrova_optimised}:-fstack-protector-strong>)
  add_link_options($<${kestrova_optimised}:LINKER:-z,relro> $<${kestrova_optimised}:LINKER:-z,now>)
endif()
