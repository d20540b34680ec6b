#include "window/qt/window_system.h"

#include <QByteArray>
#include <QtGlobal>

namespace kestrova::qt {

void ChooseWindowSystem() {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
  const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
  // A session-wide choice of Wayland gives way; a deliberate other platform (offscreen) stays.
  if (chosen.isEmpty() || chosen.contains("wayland")) qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace kestrova::qt
