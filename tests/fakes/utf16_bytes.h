#pragma once

#include <string>
#include <string_view>

namespace kestrova::testing {

// The bytes of `text` in UTF-16, little-endian unless `bigEndian`, after the byte order mark
// `mark` ("" for none).
inline std::string Utf16(const std::u16string& text, std::string_view mark,
                         bool bigEndian = false) {
  std::string bytes(mark);
  for (char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

}  // namespace kestrova::testing
