#include "window/qt/message_box_failure_handler.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdlib>
#include <exception>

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
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kFailureCaption),
                  QString::fromStdString(message), QMessageBox::Ok, owner);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

int RunReportingFaults(const std::function<int()>& program) {
  try {
    return program();
  } catch (const std::exception& fault) {
    // Whatever window there was is gone with the stack: the message has no owner.
    ShowFailureMessage(fault.what(), nullptr);
    return EXIT_FAILURE;
  }
}

}  // namespace kestrova::qt
