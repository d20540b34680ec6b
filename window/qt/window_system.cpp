#include "window/qt/window_system.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

namespace kestrova::qt {

void ChooseWindowSystem() {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
  const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
  // A session-wide choice of Wayland gives way; a deliberate other platform (offscreen) stays.
  if (chosen.isEmpty() || chosen.contains("wayland")) qputenv("QT_QPA_PLATFORM", "xcb");
}

void SendQueuedRequests() {
  // Only X queues this way; other platforms (offscreen in the tests) have nothing to send.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 != nullptr) xcb_flush(x11->connection());
}

}  // namespace kestrova::qt
