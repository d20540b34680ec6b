// Test-only: a DLL planted beside a program, under the name of a system DLL. Whenever a process
// loads it, it writes "<its name>.loaded" beside itself, naming that process.
#include <windows.h>

#include <string>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  std::wstring path(MAX_PATH, L'\0');
  path.resize(::GetModuleFileNameW(instance, path.data(), static_cast<DWORD>(path.size())));
  std::wstring process(MAX_PATH, L'\0');
  process.resize(::GetModuleFileNameW(nullptr, process.data(), static_cast<DWORD>(process.size())));
  const HANDLE marker = ::CreateFileW((path + L".loaded").c_str(), FILE_APPEND_DATA, 0, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (marker != INVALID_HANDLE_VALUE) {
    const std::wstring line = process + L"\r\n";
    DWORD written = 0;
    ::WriteFile(marker, line.data(), static_cast<DWORD>(line.size() * sizeof(wchar_t)), &written,
                nullptr);
    ::CloseHandle(marker);
  }
  return TRUE;
}
