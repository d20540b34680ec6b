#include "window/qt/message_box_failure_handler.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <cstdlib>

#include "window/qt/line_breaker.h"
#include "window/qt/monitor_program.h"
#include "window/qt/monitor_window.h"

namespace kestrova::qt {

void MessageBoxFailureHandler::EndProgram(const std::string& message) {
  End(message, FailedAt::StartUp);
}

void MessageBoxFailureHandler::EndPoll(const std::string& message) {
  End(message, FailedAt::Poll);
}

void MessageBoxFailureHandler::End(const std::string& message, FailedAt at) {
  ended_ = true;
  window_.StopTimers();
  ShowFailureMessage(message, window_.isVisible() ? &window_ : nullptr, at);

  // Before the event loop runs this does nothing; the caller of start-up checks HasEnded().
  QCoreApplication::exit(EXIT_FAILURE);
}

namespace {

// A QMessageBox wider than half its screen, or than 500 pixels, wraps its text itself, where a
// piece of a path wider than the box is left hidden; its text is broken to stay within that.
int WidestUnwrappedBox(const QRect& screenArea) {
  return std::min(screenArea.width() / 2, 500);
}

// What a window manager adds above and below a box: its title bar and frame.
constexpr int kFrameHeight = 64;

// `text` broken into lines that `box`, whose text is still empty, shows whole and unwrapped,
// and cut to the lines that fit the height of `screenArea`.
QString LinesForBox(QMessageBox& box, const QString& text, const QRect& screenArea) {
  box.layout()->activate();
  const QSize aroundText = box.layout()->totalMinimumSize();
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const QFontMetrics metrics = label != nullptr ? label->fontMetrics() : box.fontMetrics();
  const QStringList lines =
      BreakLines(text, metrics, WidestUnwrappedBox(screenArea) - aroundText.width());
  const int mostLines =
      (screenArea.height() - aroundText.height() - kFrameHeight) / metrics.lineSpacing();
  return KeepLines(lines, mostLines).join(QLatin1Char('\n'));
}

}  // namespace

void ShowFailureMessage(const std::string& message, QWidget* owner, FailedAt at) {
  TellTerminal(message);
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kFailureCaption), QString(),
                  QMessageBox::Ok, owner);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.setTextFormat(Qt::PlainText);
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect screenArea = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  box.setText(LinesForBox(box, QString::fromStdString(FailureText(message, at)), screenArea));
  box.exec();
}

}  // namespace kestrova::qt
