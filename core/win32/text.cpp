/*
 * Converts between narrow text and UTF-16 with two system calls each way, one to measure and one
 * to fill a string of that length. Empty input returns before them, because they report a length
 * of zero as an error.
 */
#include "core/win32/text.h"

#include <windows.h>

namespace kestrova::win32 {
namespace {

// The wide text, or an empty one when `bytes` are not valid in the code page (with `flags`
// holding MB_ERR_INVALID_CHARS).
std::wstring ToWide(std::string_view bytes, UINT codePage, DWORD flags) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int length = ::MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(codePage, flags, bytes.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

std::wstring WideFromUtf8(std::string_view utf8) {
  // Without flags, invalid bytes become U+FFFD instead of failing the call.
  return ToWide(utf8, CP_UTF8, 0);
}

std::wstring WideFromText(const EncodedText& text) {
  if (text.encoding == TextEncoding::Utf8) return WideFromUtf8(text.bytes);
  std::wstring asUtf8 = ToWide(text.bytes, CP_UTF8, MB_ERR_INVALID_CHARS);
  // Empty here means invalid UTF-8 or no text at all. The single byte E9 is not valid UTF-8, so it
  // is read again in the ANSI code page.
  return asUtf8.empty() ? ToWide(text.bytes, CP_ACP, 0) : asUtf8;
}

std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

}  // namespace kestrova::win32
