#pragma once

#include <windows.h>

namespace kestrova::win32 {

// Keeps every later DLL load of the process to the system folder, so that no DLL planted beside
// the program (in a download folder, say) is ever loaded: SetDefaultDllDirectories with
// LOAD_LIBRARY_SEARCH_SYSTEM32 (Windows 8, and Windows 7 with KB2533623), and where that is
// missing, SetDllDirectoryW(L"") at least takes the current folder out of the search. The
// first thing each program does; what the program imports is loaded before, so it imports
// only the DLLs that the system loads from its own folder whatever lies beside the program
// (the KnownDLLs, and the side-by-side common controls).
void KeepDllSearchToSystem();

// The system's own `name` (such as L"oleacc.dll"), loaded from the system folder alone, or
// nullptr where it cannot be loaded.
HMODULE LoadSystemDll(const wchar_t* name);

// The function `name` of `module` as a pointer of type Function*, or nullptr.
template <typename Function>
Function* DllFunction(HMODULE module, const char* name) {
  if (module == nullptr) return nullptr;
  // Through void(*)(), the one function pointer type any other may be cast from silently.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

}  // namespace kestrova::win32
