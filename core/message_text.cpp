#include "core/message_text.h"

namespace kestrova {
namespace {

bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string ForMessage(std::string_view text, std::size_t maxBytes) {
  std::string_view shown = text;
  if (shown.size() > maxBytes) {
    std::size_t cut = maxBytes;
    while (cut > 0 && IsUtf8Continuation(shown[cut])) --cut;  // not inside a character
    shown = shown.substr(0, cut);
  }
  std::string out;
  out.reserve(shown.size());
  for (char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  if (shown.size() < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace kestrova
