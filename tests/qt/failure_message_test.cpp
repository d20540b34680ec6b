// The failure message on the screen: its whole text, in lines that fit the box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <string>

#include "window/qt/line_breaker.h"
#include "window/qt/message_box_failure_handler.h"

namespace kestrova::qt {
namespace {

const QString kPath = QStringLiteral("/home/trader/MQL4/Files/status-folder/StatusEURUSD.csv");

const QString kWinePath = QStringLiteral(
    "/home/trader/.wine/drive_c/users/trader/AppData/Roaming/MetaQuotes/Terminal/"
    "3A9F0C51D27E48B6A1C0E5F7284D93BE/MQL4/Files");

// What a box showed, read back while it was up.
struct ShownBox {
  QString text;
  QStringList lines;
  QRect label;  // the label's drawing area, in the box
  QFontMetrics metrics{QFont()};
  int lineSpacing = 0;
  int widestLine = 0;
  QRect frame;
  QRect screenArea;
};

ShownBox ShowAndRead(const QString& message) {
  ShownBox shown;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    watch.stop();
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics = label->fontMetrics();
    shown.text = label->text();
    shown.lines = shown.text.split('\n');
    shown.label = label->contentsRect();
    shown.metrics = metrics;
    shown.lineSpacing = metrics.lineSpacing();
    for (const QString& line : shown.lines) {
      shown.widestLine = std::max(shown.widestLine, metrics.horizontalAdvance(line));
    }
    shown.frame = box->frameGeometry();
    shown.screenArea = box->screen()->availableGeometry();
    box->button(QMessageBox::Ok)->click();
  });
  watch.start();
  ShowFailureMessage(message.toStdString(), nullptr);
  return shown;
}

QString WithoutSpaces(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The parts of `message` that a box of `width` pixels keeps whole: its words, and the pieces
// of a word wider than that, each up to a path separator.
QStringList PartsKeptWhole(const QString& message, const QFontMetrics& metrics, int width) {
  QStringList parts;
  for (const QString& word : message.split(QRegularExpression(QStringLiteral("\\s+")))) {
    if (metrics.horizontalAdvance(word) <= width) {
      parts << word;
    } else {
      for (const QString& piece : word.split(QRegularExpression(QStringLiteral("(?<=[/\\\\])")))) {
        if (metrics.horizontalAdvance(piece) <= width) parts << piece;
      }
    }
  }
  return parts;
}

// The box, on the screen, holds every line of its text whole, and so the whole message; a word,
// or a path's part, that fits the box's width is never broken.
TEST(FailureMessageTest, TheBoxShowsTheWholeTextOnTheScreen) {
  const struct {
    const char* what;
    QString message;
  } cases[] = {
      {"a short path", kPath + QStringLiteral(": file not found")},
      {"a folder as long as Wine's, without its separator",
       kWinePath + QStringLiteral("StatusEURUSD.csv: file not found; the folder in Path.txt must "
                                  "end with \"/\"")},
      {"no Path.txt in either place",
       QStringLiteral("/home/trader/Applications/kestrova-1.0.0-linux-x86_64/bin/Path.txt: file "
                      "not found, nor /home/trader/.config/kestrova/Path.txt")},
  };
  for (const auto& test : cases) {
    const ShownBox shown = ShowAndRead(test.message);
    const QString text = QString::fromStdString(FailureText(test.message.toStdString()));
    EXPECT_EQ(WithoutSpaces(shown.text), WithoutSpaces(text))
        << test.what << ": " << shown.text.toStdString();
    EXPECT_LE(shown.widestLine, shown.label.width()) << test.what;
    EXPECT_GE(shown.label.height(), shown.lines.size() * shown.lineSpacing) << test.what;
    EXPECT_TRUE(shown.screenArea.contains(shown.frame))
        << test.what << ": the box is at " << shown.frame.x() << "," << shown.frame.y() << " "
        << shown.frame.width() << "x" << shown.frame.height();
    for (const QString& part : PartsKeptWhole(text, shown.metrics, shown.label.width())) {
      EXPECT_TRUE(std::any_of(shown.lines.begin(), shown.lines.end(),
                              [&](const QString& line) { return line.contains(part); }))
          << test.what << ": " << part.toStdString() << " is broken in\n"
          << shown.text.toStdString();
    }
  }
}

// A message taller than the screen: the box stays on it, with the message's start and its end.
TEST(FailureMessageTest, AMessageTallerThanTheScreenKeepsItsEnds) {
  const QString longest = QStringLiteral("/") + QString(4095, QLatin1Char('a'));
  const QString message = longest + QStringLiteral(": file not found");
  const ShownBox shown = ShowAndRead(message);

  EXPECT_TRUE(shown.screenArea.contains(shown.frame));
  EXPECT_LE(shown.widestLine, shown.label.width());
  EXPECT_GE(shown.label.height(), shown.lines.size() * shown.lineSpacing);
  EXPECT_TRUE(shown.text.startsWith("/\naaa")) << "a path breaks after its separator";
  EXPECT_TRUE(shown.lines.contains(QString(kLeftOut)));
  EXPECT_TRUE(shown.text.endsWith("aaa: file not found\n\nKestrova ends now."))
      << shown.text.toStdString();
}

}  // namespace
}  // namespace kestrova::qt
