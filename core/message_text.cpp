#include "core/message_text.h"

#include <algorithm>
#include <iterator>

namespace kestrova {
namespace {

struct CodePointRange {
  char32_t first;
  char32_t last;
};

// Unicode 15.1's general categories Zl (U+2028), Zp (U+2029) and Cf, in order.
constexpr CodePointRange kInvisibleOrReordering[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

bool IsInvisibleOrReordering(char32_t character) {
  const auto* after = std::upper_bound(
      std::begin(kInvisibleOrReordering), std::end(kInvisibleOrReordering), character,
      [](char32_t c, const CodePointRange& range) { return c < range.first; });
  return after != std::begin(kInvisibleOrReordering) && character <= std::prev(after)->last;
}

unsigned char Byte(std::string_view text, std::size_t index) {
  return static_cast<unsigned char>(text[index]);
}

bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character (Unicode's table 3-7) at the start of `text`
// whose first byte is 80 or above, or 0 when none starts there.
std::size_t Utf8CharacterLength(std::string_view text) {
  const unsigned char first = Byte(text, 0);
  std::size_t length = 0;
  unsigned char secondLow = 0x80, secondHigh = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    if (first == 0xE0) secondLow = 0xA0;   // no overlong form
    if (first == 0xED) secondHigh = 0x9F;  // no surrogate
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    if (first == 0xF0) secondLow = 0x90;   // no overlong form
    if (first == 0xF4) secondHigh = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (Byte(text, 1) < secondLow || Byte(text, 1) > secondHigh) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsUtf8Continuation(text[i])) return 0;
  }
  return length;
}

// The code point of one well-formed UTF-8 character.
char32_t CodePoint(std::string_view character) {
  constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = Byte(character, 0) & kLeadBits[character.size()];
  for (std::size_t i = 1; i < character.size(); ++i) c = c << 6 | (Byte(character, i) & 0x3F);
  return c;
}

void AppendHex(std::string& out, char32_t value, int digits) {
  constexpr char kHex[] = "0123456789ABCDEF";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

void AppendEscaped(std::string& out, unsigned char byte) {
  out += "\\x";
  AppendHex(out, byte, 2);
}

void AppendEscaped(std::string& out, char32_t character) {
  const bool basic = character <= 0xFFFF;
  out += basic ? "\\u" : "\\U";
  AppendHex(out, character, basic ? 4 : 8);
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
  for (std::size_t i = 0; i < shown.size();) {
    const unsigned char byte = Byte(shown, i);
    if (byte < 0x20 || byte == 0x7F) {  // C0 controls and DEL
      AppendEscaped(out, byte);
      ++i;
    } else if (byte < 0x80) {
      out += shown[i++];
    } else if (const std::size_t length = Utf8CharacterLength(shown.substr(i)); length == 0) {
      // Not UTF-8: in an 8-bit character set the bytes 80 to 9F are the C1 controls.
      if (byte <= 0x9F) {
        AppendEscaped(out, byte);
      } else {
        out += shown[i];
      }
      ++i;
    } else if (byte == 0xC2 && Byte(shown, i + 1) <= 0x9F) {  // U+0080 to U+009F
      AppendEscaped(out, byte);
      AppendEscaped(out, Byte(shown, i + 1));
      i += 2;
    } else if (const char32_t c = CodePoint(shown.substr(i, length)); IsInvisibleOrReordering(c)) {
      AppendEscaped(out, c);
      i += length;
    } else {
      out.append(shown.substr(i, length));
      i += length;
    }
  }
  if (shown.size() < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace kestrova
