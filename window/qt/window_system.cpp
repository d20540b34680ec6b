#include "window/qt/window_system.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <filesystem>
#include <system_error>

#include "core/message_text.h"

namespace kestrova::qt {
namespace {

// The display's name as a message shows it: from the environment, so escaped.
std::string ShownDisplay(const QByteArray& display) {
  constexpr std::size_t kLongestDisplayShown = 256;
  return ForMessage(display.toStdString(), kLongestDisplayShown);
}

}  // namespace

void ChooseWindowSystem() {
  const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
  // A session-wide choice of Wayland gives way; a deliberate other platform (offscreen) stays.
  if (chosen.isEmpty() || chosen.contains("wayland")) qputenv("QT_QPA_PLATFORM", "xcb");
}

std::optional<std::string> DisplayProblem() {
  if (!qgetenv("QT_QPA_PLATFORM").startsWith("xcb")) return std::nullopt;
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) {
    std::string problem = "cannot open the display: DISPLAY is not set";
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
      problem += "; the window needs X11, which a Wayland session offers through XWayland";
    return problem;
  }
  xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (opened) return std::nullopt;
  return "cannot open the display " + ShownDisplay(display);
}

void StayOffLaunchedSessionBuses() {
  if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  if (!runtime.isEmpty() &&
      std::filesystem::is_socket(std::filesystem::path(runtime.toStdString()) / "bus", ignored)) {
    return;  // the library connects to it
  }
  // An address of no transport the library knows: it connects to nothing, and (unlike with an
  // empty one, which counts as none) looks no further.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

std::optional<std::string> DisplayLoss() {
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || xcb_connection_has_error(x11->connection()) == 0) return std::nullopt;
  return "lost the display " + ShownDisplay(qgetenv("DISPLAY")) +
         " (its X server ended or closed the connection)";
}

}  // namespace kestrova::qt
