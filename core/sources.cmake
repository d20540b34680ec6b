# The core's source files, relative to core/, for every build that compiles them: the core
# library (core/CMakeLists.txt) and the fuzz build (fuzz/CMakeLists.txt).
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
  status_paths.cpp
  status_files.cpp
  text_source.cpp
  unicode_tables.cpp
  write_time.cpp
)
set(KESTROVA_CORE_POSIX_SOURCES local_time_posix.cpp platform_posix.cpp)
set(KESTROVA_CORE_WIN32_SOURCES local_time_win32.cpp platform_win32.cpp win32_error.cpp
                                win32_file_time.cpp win32_long_path.cpp win32_system_dll.cpp
                                win32_text.cpp)
