# The core's source files, relative to core/, for every build that compiles them: the core
# library (core/CMakeLists.txt) and the fuzz build (fuzz/CMakeLists.txt). The portable rules are
# in core/ itself; each system's side of the platform seam is in a folder of its own.
set(KESTROVA_CORE_SOURCES
  command_line.cpp
  field_reader.cpp
  freshness.cpp
  light_colour.cpp
  message_text.cpp
  monitor_cycle.cpp
  number_conversion.cpp
  pair_mark.cpp
  profit_text.cpp
  setup_hints.cpp
  status_files.cpp
  status_paths.cpp
  text_source.cpp
  unicode_tables.cpp
  write_time.cpp
)
set(KESTROVA_CORE_POSIX_SOURCES posix/local_time.cpp posix/platform.cpp)
set(KESTROVA_CORE_WIN32_SOURCES win32/error.cpp win32/file_time.cpp win32/local_time.cpp
                                win32/long_path.cpp win32/platform.cpp win32/system_dll.cpp
                                win32/text.cpp)
