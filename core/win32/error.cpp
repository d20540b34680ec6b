/*
 * Turns Windows error codes into UTF-8 message text, which ThrowLastError puts into an exception.
 */
#include "core/win32/error.h"

#include <windows.h>

#include <cwctype>
#include <stdexcept>

#include "core/win32/text.h"

namespace kestrova::win32 {

std::string SystemReason(unsigned long error) {
  wchar_t* text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // On failure the length is 0 and text stays null, which LocalFree accepts.
  std::wstring reason = length > 0 ? std::wstring(text, length) : std::wstring();
  ::LocalFree(text);
  // System messages end in a line break, so "Access is denied.\r\n" becomes "Access is denied".
  while (!reason.empty() && (std::iswspace(reason.back()) || reason.back() == L'.')) {
    reason.pop_back();
  }
  if (reason.empty()) return "error " + std::to_string(error);
  return Utf8FromWide(reason);
}

void ThrowLastError(const std::string& what) {
  throw std::runtime_error(what + ": " + SystemReason(::GetLastError()));
}

}  // namespace kestrova::win32
