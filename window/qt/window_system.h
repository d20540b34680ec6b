#pragma once

namespace kestrova::qt {

// Wayland lets no client keep itself above other windows, so where an X display is there
// (X11, or XWayland in a Wayland session) the window runs on it. Call before QApplication.
void ChooseWindowSystem();

// Sends the window system every request queued so far. Qt's X connection holds requests made
// from a timer until some other X traffic comes along, which may be never for a restack.
void SendQueuedRequests();

}  // namespace kestrova::qt
