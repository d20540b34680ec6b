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
  // Only X queues this way; other platforms have nothing to send. The offscreen platform of the
  // tests answers as X but has no connection.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection != nullptr) xcb_flush(connection);
}

}  // namespace kestrova::qt
