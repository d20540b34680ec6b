#include "window/qt/message_box_failure_handler.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdlib>

#include "window/qt/monitor_window.h"

namespace kestrova::qt {

void MessageBoxFailureHandler::EndProgram(const std::string& message) {
  ended_ = true;
  window_.StopTimers();

  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kFailureCaption),
                  QString::fromStdString(message), QMessageBox::Ok,
                  window_.isVisible() ? &window_ : nullptr);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();

  // Before the event loop runs this does nothing; the caller of start-up checks HasEnded().
  QCoreApplication::exit(EXIT_FAILURE);
}

}  // namespace kestrova::qt
