#include "core/message_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/unicode_tables.h"
#include "unicode_properties.h"

namespace kestrova {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

void ExpectShown(const Cases& cases) {
  for (const auto& [text, shown] : cases) EXPECT_EQ(ForMessage(text, 64), shown) << text;
}

// The control characters, and every byte that is not part of a UTF-8 character, are shown one
// \xNN for each byte. The C1 controls (U+0080 to U+009F; U+009B is a terminal's control
// sequence introducer) are shown as the C0 ones are, each byte of their UTF-8 escaped; in text
// that is not UTF-8 (an 8-bit character set such as Latin-1), each byte from 80 on. Other
// characters stay as they are.
TEST(ForMessage, ControlsAndBytesThatAreNotUtf8AreShownAsBytes) {
  ExpectShown({
      {std::string("a\0\tb", 4), "a\\x00\\x09b"},
      {"\x1B[31m\x7F", "\\x1B[31m\\x7F"},
      {"a\xC2\x9Bm", "a\\xC2\\x9Bm"},
      {"\xC2\x80\xC2\x9F", "\\xC2\\x80\\xC2\\x9F"},
      {"\xC2\xA0\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
       "\xC2\xA0\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"caf\xE9 \x9Bm", "caf\\xE9 \\x9Bm"},          // Latin-1
      {"\xE0\x82\x9B", "\\xE0\\x82\\x9B"},           // an overlong U+009B
      {"\xC1\xBF", "\\xC1\\xBF"},                    // an overlong U+007F
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
      {"x\xC2", "x\\xC2"},                           // a character cut short
      {"\xE2\x82"
       "a",
       "\\xE2\\x82a"},                                      // and followed by ASCII
      {"\xA0\xFF\xC3\xA9\x80", "\\xA0\\xFF\xC3\xA9\\x80"},  // beside a whole character
      {"\xF4\x8F\xBF\xBF\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF\xF0\x90\x80\x80"},  // the ends
  });
}

// Each byte alone: ASCII from the space to the tilde is itself, every other byte \xNN.
TEST(ForMessage, EveryByteAlone) {
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    std::ostringstream escape;
    escape << "\\x" << std::uppercase << std::hex << (byte < 0x10 ? "0" : "") << byte;
    EXPECT_EQ(ForMessage(text, 64), byte >= 0x20 && byte <= 0x7E ? text : escape.str())
        << "byte " << byte;
  }
}

// Unicode's line and paragraph separators, format characters and default-ignorable code points
// (bidi embeddings, overrides and isolates, zero-width characters, direction marks, the
// byte-order mark, the variation selectors, the fillers…) could make a message say what the
// file wants, or hide a character: each is shown as its code point, \uXXXX or \UXXXXXXXX.
// Their neighbours stay as they are.
TEST(ForMessage, InvisibleAndReorderingCharactersAreShownAsCodePoints) {
  ExpectShown({
      {"x\xE2\x80\xA8\xE2\x80\xA8"
       "All OK.\xE2\x80\xA9",
       "x\\u2028\\u2028All OK.\\u2029"},
      {"\xE2\x80\xAEvsc.exe", "\\u202Evsc.exe"},
      {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD", "\\u202A\\u202B\\u202C\\u202D"},
      {"\xE2\x81\xA6\xE2\x81\xA9", "\\u2066\\u2069"},
      {"\xE2\x80\x8B\xE2\x80\x8F\xE2\x81\xA0\xEF\xBB\xBF", "\\u200B\\u200F\\u2060\\uFEFF"},
      {"\xC2\xAD\xD8\x9C\xE1\xA0\x8E\xEF\xBF\xB9", "\\u00AD\\u061C\\u180E\\uFFF9"},
      {"\xF0\x93\x90\xBF\xF3\xA0\x80\x81\xF3\xA0\x81\xBF", "\\U0001343F\\U000E0001\\U000E007F"},
      // The combining grapheme joiner and a variation selector, in a folder that reads Files.
      {"Fi\xCD\x8Fles\xEF\xB8\x8F/", "Fi\\u034Fles\\uFE0F/"},
      // The Hangul fillers, the Khmer inherent vowels, the Mongolian free variation selectors.
      {"\xE1\x85\x9F\xE1\x85\xA0\xE3\x85\xA4\xEF\xBE\xA0", "\\u115F\\u1160\\u3164\\uFFA0"},
      {"\xE1\x9E\xB4\xE1\x9E\xB5", "\\u17B4\\u17B5"},
      {"\xE1\xA0\x8B\xE1\xA0\x8F", "\\u180B\\u180F"},
      // The variation selectors at both ends, in the basic plane and above it.
      {"\xEF\xB8\x80\xF3\xA0\x84\x80\xF3\xA0\x87\xAF", "\\uFE00\\U000E0100\\U000E01EF"},
      // Default-ignorable code points not assigned yet.
      {"\xE2\x81\xA5\xEF\xBF\xB0\xF3\xA0\x82\x80\xF3\xA0\x80\x80\xF3\xA0\xBF\xBF",
       "\\u2065\\uFFF0\\U000E0080\\U000E0000\\U000E0FFF"},
      // Spaces, a hyphenation point, a superscript, the code point after the last ignorable one
      // and a private-use one are none of them.
      {"\xE2\x80\x8A\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xB0\xF3\xA1\x80\x80\xF3\xB0\x80\x80",
       "\xE2\x80\x8A\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xB0\xF3\xA1\x80\x80\xF3\xB0\x80\x80"},
  });
}

// A character's first four combining marks are shown, and those past them escaped: a pile of
// marks on one letter draws over the lines above and below. Any other character starts again.
TEST(ForMessage, CombiningMarksPastTheFourthOnOneCharacterAreEscaped) {
  const std::string acute = "\xCC\x81";  // U+0301, nonspacing (Mn)
  auto times = [](const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
  };
  ExpectShown({
      {std::string("e") + times(acute, 4), std::string("e") + times(acute, 4)},
      {std::string("e") + times(acute, 5), std::string("e") + times(acute, 4) + "\\u0301"},
      {std::string("e") + times(acute, 12) + "x",
       std::string("e") + times(acute, 4) + times("\\u0301", 8) + "x"},
      {times(std::string("e") + times(acute, 4), 3), times(std::string("e") + times(acute, 4), 3)},
      {times(acute, 5), times(acute, 4) + "\\u0301"},  // on no character at all
      // Spacing (Mc) and enclosing (Me) marks count too.
      {"a\xCC\x81\xE0\xA4\x83\xE2\x83\x9D\xCC\x82\xCC\x83",
       "a\xCC\x81\xE0\xA4\x83\xE2\x83\x9D\xCC\x82\\u0303"},
      // A mark that is escaped anyway, such as the combining grapheme joiner, counts.
      {std::string("a\xCD\x8F") + times(acute, 4),
       std::string("a\\u034F") + times(acute, 3) + "\\u0301"},
      // Vietnamese and Devanagari keep their marks.
      {"Vi\xE1\xBB\x87t \xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xBF",
       "Vi\xE1\xBB\x87t \xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xBF"},
  });
}

// A backslash followed by x, u or U and a hex digit could be read as one of the escapes above,
// and is shown as \x5C: a Windows folder named x1B never reads as an ESC.
TEST(ForMessage, ABackslashThatReadsAsAnEscapeIsShownAsOne) {
  ExpectShown({
      {"C:\\x1B\\", "C:\\x5Cx1B\\"},
      {"\\u202E\\U0001F600\\xff", "\\x5Cu202E\\x5CU0001F600\\x5Cxff"},
      {"\\\x1B", "\\\\x1B"},  // a backslash and an ESC: not the text above
      {"\\\\x41", "\\\\x5Cx41"},
      {"C:\\Users\\trader\\xyz\\u\\", "C:\\Users\\trader\\xyz\\u\\"},
      {"\\x", "\\x"},
  });
  EXPECT_EQ(ForMessage("ab\\x41", 3), "ab\\... (6 bytes)");
}

TEST(ForMessage, ALongTextIsCutBeforeTheCharacterAtTheLimit) {
  EXPECT_EQ(ForMessage("xxxx\xC3\xA9", 6), "xxxx\xC3\xA9");
  EXPECT_EQ(ForMessage("xxxx\xC3\xA9", 5), "xxxx... (6 bytes)");
  EXPECT_EQ(ForMessage("xxxxx\x01", 5), "xxxxx... (6 bytes)");
}

// The code points of each property in Unicode's own lines (unicode_properties.txt): "XXXX" or
// "XXXX..YYYY", a semicolon, the property's name.
struct UnicodeData {
  std::string version;
  std::vector<bool> escaped = std::vector<bool>(0x110000);
  std::vector<bool> mark = std::vector<bool>(0x110000);
};

UnicodeData ReadUnicodeData() {
  UnicodeData data;
  std::istringstream lines{std::string(testing::kUnicodeProperties)};
  std::string line;
  std::getline(lines, line);
  std::string hash, unicode;
  std::istringstream(line) >> hash >> unicode >> data.version;  // "# Unicode 15.0.0: …"
  if (!data.version.empty()) data.version.pop_back();
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string range, semicolon, property;
    fields >> range >> semicolon >> property;
    const std::size_t dots = range.find("..");
    const auto first = std::stoul(range.substr(0, dots), nullptr, 16);
    const auto last =
        dots == std::string::npos ? first : std::stoul(range.substr(dots + 2), nullptr, 16);
    const bool isMark = property == "Mn" || property == "Mc" || property == "Me";
    for (auto c = first; c <= last; ++c) (isMark ? data.mark : data.escaped)[c] = true;
  }
  return data;
}

std::string Utf8(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  std::string out;
  const int continuations = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  const unsigned lead[] = {0, 0xC0, 0xE0, 0xF0};
  out += static_cast<char>(lead[continuations] | (c >> (6 * continuations)));
  for (int i = continuations - 1; i >= 0; --i) {
    out += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
  }
  return out;
}

std::string CodePointEscape(char32_t c) {
  std::ostringstream escape;
  escape << (c <= 0xFFFF ? "\\u" : "\\U") << std::uppercase << std::hex;
  escape.width(c <= 0xFFFF ? 4 : 8);
  escape.fill('0');
  escape << static_cast<std::uint32_t>(c);
  return escape.str();
}

// Every code point from U+00A0 on, five times after a letter, against Unicode's data of the
// version the rule's tables name: a separator, format character or default-ignorable one is
// written as its code point each time, a combining mark stays four times and the fifth is
// escaped, and any other character, assigned or not, stays as it is.
TEST(ForMessage, EveryCodePointAsUnicodesDataSays) {
  const UnicodeData data = ReadUnicodeData();
  ASSERT_EQ(data.version, kUnicodeVersion);
  int escaped = 0, marks = 0;
  for (char32_t c = 0xA0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // surrogates, which UTF-8 cannot hold
    const std::string character = Utf8(c);
    std::string text = "a", shown = "a";
    for (int i = 0; i < 5; ++i) text += character;
    if (data.escaped[c]) {
      for (int i = 0; i < 5; ++i) shown += CodePointEscape(c);
      ++escaped;
    } else if (data.mark[c]) {
      for (int i = 0; i < 4; ++i) shown += character;
      shown += CodePointEscape(c);
      ++marks;
    } else {
      shown = text;
    }
    EXPECT_EQ(ForMessage(text, 64), shown) << "U+" << std::hex << static_cast<std::uint32_t>(c);
  }
  // What Unicode 15.0 counts, so that data cut short cannot pass.
  EXPECT_EQ(escaped, 4'208);
  EXPECT_EQ(marks, 2'187);
}

}  // namespace
}  // namespace kestrova
