# Cross-building for 32-bit Windows with Debian's mingw-w64 (package g++-mingw-w64-i686).
# The posix-thread variant of the compiler is used: both variants compile <charconv> and
# <filesystem>, but only this one has std::mutex, which GoogleTest needs. Its winpthread
# runtime is linked statically like the rest. Programs run on this machine under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(mingw_prefix i686-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program is one file that needs no DLL beyond those of Windows itself, and says it is
# aware of Remote Desktop sessions, so that the system adds none of its compatibility work.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--tsaware")

# Release builds are as small as a plain Win32 program gets. The flags of a build type are set
# in mingw-size-flags.cmake, read after CMake's own for the compiler: here CMake would append
# its -O3 after them.
set(CMAKE_USER_MAKE_RULES_OVERRIDE ${CMAKE_CURRENT_LIST_DIR}/mingw-size-flags.cmake)

# Tests run under Wine, in the prefix named by WINEPREFIX (scripts/test-win32.sh makes a fresh
# one for each run), through run-under-wine.sh, which says how.
find_program(KESTROVA_WINE wine)
if(KESTROVA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh ${KESTROVA_WINE})
endif()
