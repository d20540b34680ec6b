// A text too wide for its box: smaller down to a floor, then cut short with an ellipsis.
#include "window/text_fit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace kestrova::layout {
namespace {

// Each character, whatever its bytes, is as wide as the point size.
int CharactersTimesSize(std::string_view text, int pointSize) {
  int characters = 0;
  for (const char byte : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the three bytes of an
    // ellipsis count as one character.
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++characters;
  }
  return characters * pointSize;
}

}  // namespace

// Outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup, which
// would not see it in there.
void PrintTo(const FittedText& fitted, std::ostream* out) {
  *out << '"' << fitted.text << "\" at " << fitted.pointSize << " pt";
}

namespace {

struct Case {
  std::string_view what;
  std::string_view text;
  int width;
  FittedText expected;
};

TEST(FitTextTest, ShrinksToTheFloorThenCutsShortWithAnEllipsis) {
  // At the floor of 6 a width of 42 holds seven characters, so the ten of "$1,234,567" become six
  // and the ellipsis.
  const std::vector<Case> cases{
      {"fits as it is", "$1,234", 48, {"$1,234", 8}},
      {"exactly as wide as the box", "$1,234", 6 * 8, {"$1,234", 8}},
      {"one size smaller", "$12,345", 49, {"$12,345", 7}},
      {"at the floor", "$123,456", 48, {"$123,456", 6}},
      {"beyond the floor", "$1,234,567", 42, {"$1,234\u2026", 6}},
      {"a pixel too wide at the floor", "$123,456", 47, {"$123,4\u2026", 6}},
      {"every character kept whole", "\u00a31\u202f234\u202f567", 30, {"\u00a31\u202f2\u2026", 6}},
      {"room for the ellipsis alone", "$1,234", 6, {"\u2026", 6}},
      {"not even the ellipsis", "$1,234", 2, {"\u2026", 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitText(c.text, c.width, 8, 6, CharactersTimesSize), c.expected) << c.what;
  }
}

TEST(FitTextTest, ACutTextIsTheLongestBeginningThatFits) {
  // Even at size 6 these need 1806, more than the widest box below, so each width forces a cut.
  const std::string digits(301, '9');
  for (const int width : {7, 60, 125, 600}) {
    const FittedText fitted = FitText(digits, width, 8, 6, CharactersTimesSize);
    EXPECT_LE(CharactersTimesSize(fitted.text, 6), width) << width;
    // One more character would overflow: at width 125, twenty characters take 120 and a
    // twenty-first makes 126.
    EXPECT_GT(CharactersTimesSize(fitted.text, 6) + 6, width) << width;
    EXPECT_EQ(fitted.text.substr(fitted.text.size() - kEllipsis.size()), kEllipsis);
  }
}

}  // namespace
}  // namespace kestrova::layout
