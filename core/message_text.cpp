#include "core/message_text.h"

#include "core/unicode_tables.h"

namespace kestrova {
namespace {

// Combining marks past this many on one character are escaped: enough for any script's
// accents, too few to draw over the lines above and below.
constexpr int kMostMarksShown = 4;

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

bool IsControl(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F;  // the C0 controls and DEL
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Whether `text` starts with a backslash that a reader could take for one of the escapes: one
// followed by x, u or U and a hex digit.
bool TakenForAnEscape(std::string_view text) {
  return text.size() >= 3 && text[0] == '\\' &&
         (text[1] == 'x' || text[1] == 'u' || text[1] == 'U') && IsHexDigit(text[2]);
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
  int marks = 0;  // the combining marks so far on the last character
  for (std::size_t i = 0; i < shown.size();) {
    const unsigned char byte = Byte(shown, i);
    const std::size_t length = byte < 0x80 ? 1 : Utf8CharacterLength(shown.substr(i));
    if (length <= 1) {
      // ASCII, or a byte that is not UTF-8: in an 8-bit character set 80 to 9F are the C1
      // controls, and a terminal or a box would show any of them as U+FFFD.
      marks = 0;
      if (length == 0 || IsControl(byte) || TakenForAnEscape(shown.substr(i))) {
        AppendEscaped(out, byte);
      } else {
        out += shown[i];
      }
      ++i;
      continue;
    }
    const char32_t c = CodePoint(shown.substr(i, length));
    marks = IsCombiningMark(c) ? marks + 1 : 0;
    if (c <= 0x9F) {  // U+0080 to U+009F, byte by byte as the C0 controls
      AppendEscaped(out, byte);
      AppendEscaped(out, Byte(shown, i + 1));
    } else if (IsInvisibleOrReordering(c) || marks > kMostMarksShown) {
      AppendEscaped(out, c);
    } else {
      out.append(shown.substr(i, length));
    }
    i += length;
  }
  if (shown.size() < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace kestrova
