#include "window/qt/message_box_failure_handler.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "window/qt/monitor_program.h"
#include "window/qt/monitor_window.h"

namespace kestrova::qt {

void MessageBoxFailureHandler::EndProgram(const std::string& message) {
  ended_ = true;
  window_.StopTimers();
  ShowFailureMessage(message, window_.isVisible() ? &window_ : nullptr);

  // Before the event loop runs this does nothing; the caller of start-up checks HasEnded().
  QCoreApplication::exit(EXIT_FAILURE);
}

void ShowFailureMessage(const std::string& message, QWidget* owner) {
  TellTerminal(message);
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kFailureCaption), QString(),
                  QMessageBox::Ok, owner);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.setTextFormat(Qt::PlainText);
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const QFontMetrics metrics = label != nullptr ? label->fontMetrics() : box.fontMetrics();
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  const int widest = screen != nullptr ? screen->availableGeometry().width() / 2 : 640;
  const UnbrokenText shown =
      KeepWordsWhole(QString::fromStdString(FailureText(message)), metrics, widest);
  box.setText(shown.text);
  if (label != nullptr) label->setMinimumWidth(shown.widestWord);
  box.exec();
}

UnbrokenText KeepWordsWhole(const QString& text, const QFontMetrics& metrics, int widest) {
  UnbrokenText kept{{}, 0};
  QString word;
  const auto endWord = [&] {
    const int width = metrics.horizontalAdvance(word);
    if (width > widest) {
      kept.text += word;
    } else {
      kept.widestWord = std::max(kept.widestWord, width);
      for (qsizetype at = 0; at < word.size(); ++at) {
        kept.text += word[at];
        if (at + 1 < word.size() && !word[at].isHighSurrogate()) kept.text += kWordJoiner;
      }
    }
    word.clear();
  };
  for (const QChar character : text) {
    if (character.isSpace()) {
      endWord();
      kept.text += character;
    } else {
      word += character;
    }
  }
  endWord();
  return kept;
}

}  // namespace kestrova::qt
