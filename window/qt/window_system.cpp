#include "window/qt/window_system.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "core/message_text.h"
#include "window/qt/bus_probe.h"

namespace kestrova::qt {
namespace {

// A display's name or a bus address as a message shows it: from the environment, so escaped.
std::string Shown(const std::string& fromEnvironment) {
  constexpr std::size_t kLongestShown = 256;
  return ForMessage(fromEnvironment, kLongestShown);
}

// `value` as a D-Bus address holds it: each byte other than an ASCII letter or digit or one of
// -_/.\* as %XX.
std::string BusAddressValue(const std::string& value) {
  std::string escaped;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("-_/.\\*").find(c) != std::string_view::npos;
    if (plain) {
      escaped += c;
    } else {
      constexpr char kHex[] = "0123456789abcdef";
      escaped += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return escaped;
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
  return "cannot open the display " + Shown(display.toStdString());
}

std::optional<std::string> ChooseSessionBus() {
  std::string address;
  if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
    address = qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString();
  } else {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const std::filesystem::path loginBus = std::filesystem::path(runtime.toStdString()) / "bus";
    std::error_code ignored;
    if (runtime.isEmpty() || !std::filesystem::is_socket(loginBus, ignored)) {
      // An address of no transport the library knows: it connects to nothing, and (unlike
      // with an empty one, which counts as none) looks no further.
      qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
      return std::nullopt;
    }
    address = "unix:path=" + BusAddressValue(loginBus.string());  // the library connects to it
  }
  if (ProbeBus(address, kBusAnswerTime) != BusAnswer::Silent) return std::nullopt;
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  return "the session bus " + Shown(address) + " did not answer within " +
         std::to_string(kBusAnswerTime.count()) +
         " s: the window goes on without it, and without accessibility";
}

namespace {

// A file: no folder can be made below it.
constexpr char kNoFolder[] = "/dev/null";

QtMessageHandler handlerBeforeNoRuntimeFolder = nullptr;

// Qt's two warnings about the runtime folder it looks for below kNoFolder, which would only
// mislead, are left out.
void LeaveOutRuntimeFolderWarnings(QtMsgType type, const QMessageLogContext& context,
                                   const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: ")) &&
      message.contains(QLatin1String(kNoFolder) + QLatin1String("/runtime-"))) {
    return;
  }
  if (handlerBeforeNoRuntimeFolder != nullptr) handlerBeforeNoRuntimeFolder(type, context, message);
}

}  // namespace

NoRuntimeFolderMade::NoRuntimeFolderMade() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  if (qEnvironmentVariableIsSet("TMPDIR")) temporaryFolder_ = qgetenv("TMPDIR").toStdString();
  qputenv("TMPDIR", kNoFolder);
  handlerBeforeNoRuntimeFolder = qInstallMessageHandler(LeaveOutRuntimeFolderWarnings);
  redirected_ = true;
}

NoRuntimeFolderMade::~NoRuntimeFolderMade() {
  if (!redirected_) return;
  qInstallMessageHandler(handlerBeforeNoRuntimeFolder);
  if (temporaryFolder_) {
    qputenv("TMPDIR", QByteArray::fromStdString(*temporaryFolder_));
  } else {
    qunsetenv("TMPDIR");
  }
}

std::optional<std::string> DisplayLoss() {
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || xcb_connection_has_error(x11->connection()) == 0) return std::nullopt;
  return "lost the display " + Shown(qgetenv("DISPLAY").toStdString()) +
         " (its X server ended or closed the connection)";
}

void TellTerminal(const std::string& message) {
  std::cerr << "kestrova: " << message << std::endl;
}

}  // namespace kestrova::qt
