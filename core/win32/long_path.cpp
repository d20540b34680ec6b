/*
 * Makes a path full against the working folder, growing the buffer until the system's answer fits,
 * then adds the long-form prefix.
 */
#include "core/win32/long_path.h"

#include <windows.h>

#include "core/status_file_error.h"
#include "core/win32/error.h"
#include "core/win32/text.h"

namespace kestrova::win32 {

std::wstring LongPathForm(std::wstring_view fullPath) {
  if (fullPath.starts_with(L"\\\\?\\") || fullPath.starts_with(L"\\\\.\\")) {
    return std::wstring(fullPath);
  }
  // Tested second, since both prefixes above also begin with two backslashes.
  if (fullPath.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + std::wstring(fullPath.substr(2));
  return L"\\\\?\\" + std::wstring(fullPath);
}

std::wstring LongFullPath(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) {
      throw StatusFileError(Utf8FromWide(path),
                            "cannot be opened: " + SystemReason(::GetLastError()));
    }
    // A length that fits leaves out the closing NUL; otherwise it is the size needed, NUL
    // included, and the loop asks again.
    if (length < full.size()) {
      full.resize(length);
      return LongPathForm(full);
    }
    full.resize(length);
  }
}

}  // namespace kestrova::win32
