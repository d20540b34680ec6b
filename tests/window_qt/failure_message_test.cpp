// The failure message's text: a path in it stays on one line where the box can be wide enough.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <cstdio>
#include <string>

#include "core/message_text.h"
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

// Every character that Qt's Unicode tables put in the categories Zl, Zp or Cf is written as its
// code point in a message, and every other assigned one from U+00A0 on stays as it is.
TEST(FailureMessageTest, ExactlyTheSeparatorAndFormatCharactersAreEscaped) {
  for (char32_t c = 0xA0; c <= 0x10FFFF; ++c) {
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Other_NotAssigned || category == QChar::Other_Surrogate) continue;
    const bool invisible = category == QChar::Other_Format || category == QChar::Separator_Line ||
                           category == QChar::Separator_Paragraph;
    const char32_t afterALetter[] = {U'a', c};  // never taken for a byte-order mark
    const std::string text = QString::fromUcs4(afterALetter, 2).toStdString();
    char escape[16];
    std::snprintf(escape, sizeof escape, c <= 0xFFFF ? "\\u%04X" : "\\U%08X",
                  static_cast<unsigned>(c));
    EXPECT_EQ(ForMessage(text, 16), invisible ? "a" + std::string(escape) : text)
        << "U+" << std::hex << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace kestrova::qt
