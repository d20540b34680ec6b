#include "window/qt/message_box_failure_handler.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "core/exit_status.h"
#include "window/qt/line_breaker.h"
#include "window/qt/monitor_window.h"
#include "window/qt/window_system.h"

namespace kestrova::qt {

void MessageBoxFailureHandler::EndProgram(const std::string& message, FailedAt at) {
  ended_ = true;
  window_.StopTimers();
  ShowFailureMessage(message, window_.isVisible() ? &window_ : nullptr, at);

  // Before the event loop runs this does nothing; the caller of start-up checks HasEnded().
  QCoreApplication::exit(kExitFailed);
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

// For `box`, shown without taking the focus: asks for attention once it is on the screen (a
// request before the window manager has mapped it is lost), and takes the focus once the
// trader clicks it, so that the keyboard dismisses it then.
class QuietBox : public QObject {
 public:
  explicit QuietBox(QWidget& box) : box_(box) { qApp->installEventFilter(this); }
  ~QuietBox() override { qApp->removeEventFilter(this); }
  QuietBox(const QuietBox&) = delete;
  QuietBox& operator=(const QuietBox&) = delete;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    QWindow* window = box_.windowHandle();
    if (window == nullptr) return false;
    if (event->type() == QEvent::Expose && object == window && window->isExposed() && !alerted_) {
      alerted_ = true;
      QApplication::alert(&box_);
    } else if (event->type() == QEvent::MouseButtonPress && object->isWidgetType() &&
               static_cast<QWidget*>(object)->window() == &box_) {
      window->setFlag(Qt::WindowDoesNotAcceptFocus, false);
      box_.activateWindow();
    }
    return false;
  }

 private:
  QWidget& box_;
  bool alerted_ = false;
};

}  // namespace

void ShowFailureMessage(const std::string& message, QWidget* owner, FailedAt at) {
  TellTerminal(message);
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kFailureCaption), QString(),
                  QMessageBox::Ok, owner);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  // Keys typed into the program in front go on arriving there; the taskbar entry flashes
  // instead. A click on the box gives it the keyboard.
  box.setAttribute(Qt::WA_ShowWithoutActivating);
  box.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  const QuietBox quiet(box);
  box.setTextFormat(Qt::PlainText);
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect screenArea = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  box.setText(LinesForBox(box, QString::fromStdString(FailureText(message, at)), screenArea));
  box.exec();
}

}  // namespace kestrova::qt
