// Test-only: loads each DLL named, by its name alone, as a program that leaves the search order
// as it is does; exits 1 if one cannot be loaded.
//   load_by_name NAME...
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  int status = 0;
  for (int index = 1; index < argc; ++index) {
    if (::LoadLibraryW(argv[index]) == nullptr) {
      std::fwprintf(stderr, L"%ls cannot be loaded: %lu\n", argv[index], ::GetLastError());
      status = 1;
    }
  }
  return status;
}
