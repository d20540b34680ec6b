/*
 * Checks how FieldReader splits a file's bytes into fields and which encoding the fields come out
 * in. Most tests go through AllFields, which puts the bytes in a FakePlatform file and reads until
 * NextField gives no value. The FieldRules table covers splitting, the FieldEncodings tests cover
 * marks, UTF-16 and single-byte text, and the FieldReading tests cover how far the reader reads
 * and fields of great length.
 */
#include "core/field_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/fake_platform.h"
#include "fakes/utf16_bytes.h"

namespace kestrova {
namespace {

using testing::Utf16;

// Every field of `content` up to the end of the file (at most 10).
std::vector<std::string> AllFields(const std::string& content, TextEncoding* encoding = nullptr) {
  testing::FakePlatform platform;
  platform.Write("f", content);
  const auto file = platform.OpenForReading({"f"});
  FieldReader reader(*file);
  // Asked before the first NextField, so the encoding must be known as soon as the reader is
  // built.
  if (encoding) *encoding = reader.Encoding();
  std::vector<std::string> fields;
  // The limit keeps a reader that never reports the end from looping for ever; expected lists must
  // therefore stay at ten fields or fewer.
  while (fields.size() < 10) {
    std::optional<std::string> field = reader.NextField();
    // Only a missing value ends the loop. An empty field is a value and is kept, which is how
    // "1\n\n2" gives three fields.
    if (!field) break;
    fields.push_back(*field);
  }
  return fields;
}

struct FieldCase {
  const char* name;
  std::string content;
  std::vector<std::string> fields;
  // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the
  // raw bytes of the struct.
  friend void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }
};

class FieldRules : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldRules, ReadsFieldsUntilTheFileEnds) {
  EXPECT_EQ(AllFields(GetParam().content), GetParam().fields);
}

// A line end closes a field as a comma does, and CRLF is one line end. A separator just before the
// end of the file opens no further field: "1," gives one field, but "1,\n2" gives "1", "" and "2".
// An empty file has no field, while one of spaces alone has an empty one. Contents with a NUL byte
// are built with an explicit length, as a plain literal would be cut at the first NUL.
const FieldCase kFieldCases[] = {
    {"one_line", "1,0,-1,1,250.75", {"1", "0", "-1", "1", "250.75"}},
    {"empty_file", "", {}},
    {"leading_spaces_skipped_trailing_kept", "  1 ,  2", {"1 ", "2"}},
    {"tab_is_part_of_value", "\t1,2", {"\t1", "2"}},
    {"quoted_with_comma_and_line_end", "\"C:\\a,b\r\nc\\\",x", {"C:\\a,b\r\nc\\", "x"}},
    {"after_closing_quote_skipped", "\"ab\"cd ,e", {"ab", "e"}},
    {"empty_quotes", "\"\",1", {"", "1"}},
    {"unclosed_quote_runs_to_end", "\"abc,\ndef", {"abc,\ndef"}},
    {"spaces_then_quote", "   \"x\"", {"x"}},
    {"blank_line_is_one_empty_field", "\n", {""}},
    {"blank_lines_between_values", "1\n\n2", {"1", "", "2"}},
    {"one_value_per_line_lf", "1\n0\n-1\n1\n250.75\n", {"1", "0", "-1", "1", "250.75"}},
    {"one_value_per_line_crlf", "1\r\n0\r\n-1", {"1", "0", "-1"}},
    {"cr_alone_ends_a_line", "1\r2", {"1", "2"}},
    {"crlf_blank_line", "1\r\n\r\n2", {"1", "", "2"}},
    {"only_spaces_then_end", "   ", {""}},
    {"trailing_comma_then_end", "1,", {"1"}},
    {"comma_before_line_end", "1,\n2", {"1", "", "2"}},
    {"nul_bytes_after_the_second_are_text",
     std::string("ab\0,c", 5),
     {std::string("ab\0", 3), "c"}},
    {"utf8_mark_alone", "\xEF\xBB\xBF", {}},
    {"utf16le_mark_alone", "\xFF\xFE", {}},
    {"utf16be_mark_alone", "\xFE\xFF", {}},
    {"two_bytes_nul_second_is_utf16le", std::string("1\0", 2), {"1"}},
    {"utf16le_ending_in_a_surrogate_pair",
     std::string("\xFF\xFE"
                 "1\0,\0\x3D\xD8\x00\xDE",
                 10),
     {"1", "\xF0\x9F\x98\x80"}},
    {"utf16be_lone_last_byte",
     std::string("\xFE\xFF\0"
                 "1\0",
                 5),
     {"1\xEF\xBF\xBD"}},
};

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FieldRules, ::testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::string Utf16Le(const std::u16string& text, bool withMark) {
  return Utf16(text, withMark ? "\xFF\xFE" : "");
}

TEST(FieldEncodings, Utf8MarkIsSkipped) {
  TextEncoding encoding{};
  // The literals are split after \xA9 because a hex escape takes in every hex digit that follows,
  // and the "e" of "es" is one.
  EXPECT_EQ(AllFields("\xEF\xBB\xBF"
                      "C:\\Donn\xC3\xA9"
                      "es\\,x",
                      &encoding),
            (std::vector<std::string>{"C:\\Donn\xC3\xA9"
                                      "es\\",
                                      "x"}));
  EXPECT_EQ(encoding, TextEncoding::Utf8);
}

TEST(FieldEncodings, Utf16ComesOutAsUtf8) {
  // The text starts with an ASCII digit for the row without a mark: its first bytes are 31 00, and
  // the NUL in second place gives UTF-16LE away. U+1F600 needs a surrogate pair, which must come
  // out as one four-byte UTF-8 character.
  const std::u16string text = u"1,\u00e9\U0001F600,\"a,b\"\r\n2";
  const std::pair<const char*, std::string> cases[] = {
      {"UTF-16LE with mark", Utf16(text, "\xFF\xFE")},
      {"UTF-16LE without mark", Utf16(text, "")},
      {"UTF-16BE with mark", Utf16(text, "\xFE\xFF", true)},
  };
  for (const auto& [name, bytes] : cases) {
    TextEncoding encoding{};
    EXPECT_EQ(AllFields(bytes, &encoding),
              (std::vector<std::string>{"1", "\xC3\xA9\xF0\x9F\x98\x80", "a,b", "2"}))
        << name;
    // Encoding describes the fields handed out, not the file, so UTF-16 input reports Utf8.
    EXPECT_EQ(encoding, TextEncoding::Utf8) << name;
  }
}

TEST(FieldEncodings, BrokenUtf16BecomesReplacementCharacters) {
  // A lone high surrogate before a comma, a lone low surrogate, and an odd last byte.
  std::string bytes = Utf16Le(u"\xD800,\xDC00,", true) + "A";
  // The "A" is half a UTF-16 unit. Each broken piece gives one U+FFFD (EF BF BD), and the commas
  // between them still split.
  EXPECT_EQ(AllFields(bytes),
            (std::vector<std::string>{"\xEF\xBF\xBD", "\xEF\xBF\xBD", "\xEF\xBF\xBD"}));
}

TEST(FieldEncodings, SingleByteTextStaysAsBytes) {
  TextEncoding encoding{};
  EXPECT_EQ(AllFields("C:\\Donn\xE9"
                      "es\\",
                      &encoding),
            (std::vector<std::string>{"C:\\Donn\xE9"
                                      "es\\"}));
  // With neither a mark nor a NUL second byte, E9 stays a single byte, and Narrow tells the caller
  // not to take the field for UTF-8.
  EXPECT_EQ(encoding, TextEncoding::Narrow);
}

TEST(FieldReading, StopsSoonAfterTheLastWantedField) {
  testing::FakePlatform platform;
  platform.Write("f", "1,0,-1,1,250.75\n" + std::string(1 << 20, 'x'));
  {
    const auto file = platform.OpenForReading({"f"});
    FieldReader reader(*file);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(reader.NextField());
  }
  // The file is over a million bytes long, so this leaves room for reading ahead in blocks but not
  // for reading it whole.
  EXPECT_LE(platform.bytesRead, 8192u);
}

TEST(FieldReading, LongFieldsAcrossManyBlocks) {
  const std::string longValue(30000, 'v');  // two of them within the read limit
  // One long value is bare and one quoted, and the "z" shows that splitting goes on correctly
  // after both.
  EXPECT_EQ(AllFields(longValue + ",\"" + longValue + "\",z"),
            (std::vector<std::string>{longValue, longValue, "z"}));
  EXPECT_EQ(AllFields(Utf16Le(std::u16string(5000, u'\u00e9'), true)),
            (std::vector<std::string>{[] {
              std::string utf8;
              for (int i = 0; i < 5000; ++i) utf8 += "\xC3\xA9";
              return utf8;
            }()}));
}

}  // namespace
}  // namespace kestrova
