#include "window/qt/window_system.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QtGlobal>

#include "core/message_text.h"

namespace kestrova::qt {

void ChooseWindowSystem() {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
  const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
  // A session-wide choice of Wayland gives way; a deliberate other platform (offscreen) stays.
  if (chosen.isEmpty() || chosen.contains("wayland")) qputenv("QT_QPA_PLATFORM", "xcb");
}

std::optional<std::string> DisplayProblem() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  // Qt's own choice, without one, is X unless a Wayland display is there.
  const bool onX = platform.startsWith("xcb") ||
                   (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
  if (!onX) return std::nullopt;
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) return "cannot open the display: DISPLAY is not set";
  xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (opened) return std::nullopt;
  constexpr std::size_t kLongestDisplayShown = 256;
  return "cannot open the display " + ForMessage(display.toStdString(), kLongestDisplayShown);
}

}  // namespace kestrova::qt
