/*
 * Narrows the process's DLL search and loads single DLLs from the system folder, each with a
 * second way for systems that lack the newer search flags.
 */
#include "core/win32/system_dll.h"

#include <string>

namespace kestrova::win32 {

void KeepDllSearchToSystem() {
  using SetDefaultDllDirectoriesFunction = BOOL WINAPI(DWORD);
  // Looked up at run time: a direct import would keep the program from starting where kernel32
  // lacks it.
  const auto setDefault = DllFunction<SetDefaultDllDirectoriesFunction>(
      ::GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
  if (setDefault != nullptr && setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) return;
  ::SetDllDirectoryW(L"");
}

HMODULE LoadSystemDll(const wchar_t* name) {
  if (const HMODULE module = ::LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
    return module;
  }
  // Without KB2533623 the flag is refused: the same file by its full path.
  std::wstring path(MAX_PATH, L'\0');
  const UINT length = ::GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
  if (length == 0 || length >= path.size()) return nullptr;
  path.resize(length);
  path += L'\\';
  path += name;
  // With a full path, this flag has the DLL's own imports searched for in its folder instead of
  // the program's.
  return ::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace kestrova::win32
