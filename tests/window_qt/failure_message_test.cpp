// The failure message's text: a path in it stays on one line where the box can be wide enough.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <QTimer>

#include "window/qt/message_box_failure_handler.h"

namespace kestrova::qt {
namespace {

// The positions inside `text` where a line may break: after white space, and nowhere else.
bool BreaksOnlyAfterSpaces(const QString& text) {
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
  for (qsizetype at = lines.toNextBoundary(); at > 0 && at < text.size();
       at = lines.toNextBoundary()) {
    if (!text[at - 1].isSpace()) return false;
  }
  return true;
}

const QString kPath = QStringLiteral("/home/trader/MQL4/Files/status-folder/StatusEURUSD.csv");

TEST(KeepWordsWholeTest, BreaksOnlyBetweenWordsThatFit) {
  const QFontMetrics metrics(QApplication::font());
  const QString text = kPath + QStringLiteral(": file not found\n\nKestrova ends now.");

  const UnbrokenText kept = KeepWordsWhole(text, metrics, 10000);
  EXPECT_EQ(QString(kept.text).remove(kWordJoiner), text) << "the text reads the same";
  EXPECT_TRUE(BreaksOnlyAfterSpaces(kept.text)) << kept.text.toStdString();
  EXPECT_EQ(kept.widestWord, metrics.horizontalAdvance(kPath + ":"));

  const UnbrokenText tooWide = KeepWordsWhole(text, metrics, metrics.horizontalAdvance("found"));
  EXPECT_TRUE(tooWide.text.startsWith(kPath + ":")) << "a word too wide is left to break";
  EXPECT_TRUE(
      tooWide.text.endsWith(QStringLiteral("e\u2060n\u2060d\u2060s n\u2060o\u2060w\u2060.")));
  EXPECT_EQ(tooWide.widestWord, metrics.horizontalAdvance("found"));
}

TEST(FailureMessageTest, TheBoxIsWideEnoughForThePathOnOneLine) {
  int labelWidth = 0;
  int pathWidth = 0;
  QString shown;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    watch.stop();
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    labelWidth = label->width();
    pathWidth = label->fontMetrics().horizontalAdvance(kPath);
    shown = label->text();
    box->button(QMessageBox::Ok)->click();
  });
  watch.start();
  ShowFailureMessage((kPath + QStringLiteral(": file not found")).toStdString(), nullptr);

  EXPECT_GE(labelWidth, pathWidth);
  EXPECT_TRUE(BreaksOnlyAfterSpaces(shown)) << shown.toStdString();
}

}  // namespace
}  // namespace kestrova::qt
