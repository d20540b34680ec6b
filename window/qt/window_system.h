#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace kestrova::qt {

// Wayland lets no client keep itself above other windows, so the window runs on X: on X11, or
// on XWayland in a Wayland session. Only a platform chosen on purpose other than Wayland
// (offscreen) stays. Call before QApplication.
void ChooseWindowSystem();

// Why the window cannot be shown, such as "cannot open the display :5", when the window system
// chosen is X and its display cannot be opened; nothing otherwise. Call after
// ChooseWindowSystem, before QApplication (which would abort).
std::optional<std::string> DisplayProblem();

// Keeps the D-Bus library from starting a session bus of its own, which would outlive the
// monitor: without DBUS_SESSION_BUS_ADDRESS it would look for the login session's bus
// ($XDG_RUNTIME_DIR/bus) and, failing that, launch one for the X display. Where there is no
// session bus, Qt still finds an accessibility bus through the display's AT_SPI_BUS property.
// And keeps it off a session bus that takes the connection but does not answer within
// kBusAnswerTime (hung, or its daemon stopped), which the library would wait on for as long
// as it says nothing, holding up the window's start. Returns why the session bus is not used,
// for the terminal; nothing when it is, or there is none. Call before QApplication.
std::optional<std::string> ChooseSessionBus();

// A session bus answers a connection within milliseconds.
inline constexpr std::chrono::seconds kBusAnswerTime{1};

// Qt looks into the runtime folder as it starts (for a file that tells it runs in a Flatpak), and
// with XDG_RUNTIME_DIR unset it makes /tmp/runtime-<user> to look into: a folder the monitor,
// which writes nothing, must not make. While one of these lives, around QApplication's
// construction, Qt looks for that folder below /dev/null (as its temporary folder), where
// nothing can be made, and its warnings about that folder are left out; with XDG_RUNTIME_DIR
// set it changes nothing.
class NoRuntimeFolderMade {
 public:
  NoRuntimeFolderMade();
  ~NoRuntimeFolderMade();
  NoRuntimeFolderMade(const NoRuntimeFolderMade&) = delete;
  NoRuntimeFolderMade& operator=(const NoRuntimeFolderMade&) = delete;

 private:
  bool redirected_ = false;
  std::optional<std::string> temporaryFolder_;  // TMPDIR as it was
};

// Writes "kestrova: `message`" to standard error, for a terminal that started the program.
void TellTerminal(const std::string& message);

// Why the window's display is gone, such as "lost the display :5 (its X server ended or closed
// the connection)", once the connection to it has broken; nothing while it holds, or where the
// window is not on X. Needs the QApplication.
std::optional<std::string> DisplayLoss();

}  // namespace kestrova::qt
