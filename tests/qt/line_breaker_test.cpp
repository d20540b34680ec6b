// Breaking a text into lines of a width, and keeping a box's worth of them.
#include "window/qt/line_breaker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

namespace kestrova::qt {
namespace {

// Each width is measured from a sample text in the application's font rather than given in pixels,
// so the cases don't depend on one font's metrics.
TEST(BreakLinesTest, BreaksBetweenWordsAndPathsAfterASeparator) {
  const struct {
    const char* what;
    QString text;
    QString widthOf;  // the line width is this text's
    QStringList lines;
  } cases[] = {
      {"a text that fits", "Kestrova ends now.", "Kestrova ends now.", {"Kestrova ends now."}},
      {"between words, the space left out",
       "file not found, nor",
       "file not found,",
       {"file not found,", "nor"}},
      {"its own lines and empty ones", "a\n\nb c", "a b c", {"a", "", "b c"}},
      {"a path after its last separator that fits",
       "/home/trader/MQL4/Files/",
       "/home/trader/MQL4/Fi",
       {"/home/trader/MQL4/", "Files/"}},
      {"a Windows path",
       "C:\\users\\trader\\AppData\\Roaming",
       "C:\\users\\trader\\Ap",
       {"C:\\users\\trader\\", "AppData\\Roaming"}},
      {"a path goes on after the words before it",
       "file not found, nor /home/trader/.config/kestrova/Path.txt",
       "file not found, nor /home/trader/",
       {"file not found, nor /home/trader/", ".config/kestrova/Path.txt"}},
      {"a word without separators, where it must",
       "0123456789012345",
       "01234567",
       {"01234567", "89012345"}},
      {"a word that fits starts a line",
       "found 0123456789",
       "found 01234",
       {"found", "0123456789"}},
      {"a paragraph that begins with blanks keeps them", "  a b", "  a b", {"  a b"}},
      {"and breaks after them as after any word", "  abc def", "  abc d", {"  abc", "def"}},
  };
  const QFontMetrics metrics(QApplication::font());
  for (const auto& test : cases) {
    // For example, the width of "/home/trader/MQL4/Fi" has room for two letters of "Files/", yet
    // the expected break goes back to the last separator.
    const int width = metrics.horizontalAdvance(test.widthOf);
    const QStringList lines = BreakLines(test.text, metrics, width);
    EXPECT_EQ(lines, test.lines) << test.what << ": " << lines.join('|').toStdString();
    for (const QString& line : lines) {
      EXPECT_LE(metrics.horizontalAdvance(line), width) << test.what << ": " << line.toStdString();
    }
  }
}

// U+1D400, a letter outside the BMP: two UTF-16 units that no line may part.
TEST(BreakLinesTest, NeverPartsACharacterOutsideTheBmp) {
  // The one code point becomes a QString of length 2, so cutting by index could fall inside it.
  const QString letter = QString::fromUcs4(U"\U0001D400", 1);
  // A word without separators, a space and a path, so that the widths below bring on every kind of
  // break.
  const QString text = letter.repeated(6) + " /" + letter.repeated(3) + "/" + letter;
  const QFontMetrics metrics(QApplication::font());
  // Starts narrower than a single letter, where a line must still take a whole one; so line widths
  // are not checked here.
  for (int width = 1; width <= metrics.horizontalAdvance(text); ++width) {
    const QStringList lines = BreakLines(text, metrics, width);
    QString joined;
    for (const QString& line : lines) {
      // Must stop the test: front() and back() below need a line that is not empty.
      ASSERT_FALSE(line.isEmpty()) << "at " << width << " px";
      EXPECT_FALSE(line.front().isLowSurrogate() || line.back().isHighSurrogate())
          << "at " << width << " px: " << lines.join('|').toStdString();
      joined += line;
    }
    // Spaces are dropped from both sides because a break between words leaves its space out.
    EXPECT_EQ(joined.remove(' '), QString(text).remove(' ')) << "at " << width << " px";
  }
}

// The limit counts the kLeftOut line too: 5 keeps two lines at each end, and 4 gives the odd line
// to the start. Even a limit of 0 yields three lines: the first, the marker and the last.
TEST(KeepLinesTest, KeepsTheFirstAndLastLinesOfTooMany) {
  const QStringList lines{"1", "2", "3", "4", "5", "6", "7"};
  const QString leftOut(kLeftOut);
  const struct {
    qsizetype most;
    QStringList kept;
  } cases[] = {
      {7, lines},
      {8, lines},
      {5, {"1", "2", leftOut, "6", "7"}},
      {4, {"1", "2", leftOut, "7"}},
      {0, {"1", leftOut, "7"}},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(KeepLines(lines, test.most), test.kept) << test.most << " lines";
  }
}

}  // namespace
}  // namespace kestrova::qt
