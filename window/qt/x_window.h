#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "window/pixel_rect.h"

class QWidget;

namespace kestrova::qt {

// Small reads and requests over the X connection that Qt has no call for.

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);

// Adds `mask` to the events this connection selects on `window`, keeping those it selects
// already (Qt's, on the root and on its own windows). False when the window does not exist;
// no error reaches Qt's log then.
bool SelectEvents(xcb_connection_t* connection, xcb_window_t window, std::uint32_t mask);

// The root of the screen `window` is on.
xcb_window_t ScreenRoot(xcb_connection_t* connection, xcb_window_t window);

// A top-level window as the screen shows it: the child of the root that holds it (the window
// manager's frame, or the window itself where it has none), that frame's box on the screen with
// its border, and whether it is mapped and its parents too.
struct Frame {
  xcb_window_t window;
  PixelRect box;
  bool shown;
};

// The frame of each of `windows`, in order; nothing for a window that does not exist. Every
// window's requests are in flight at once, so that a long list costs a few round trips.
std::vector<std::optional<Frame>> ReadFrames(xcb_connection_t* connection, xcb_window_t root,
                                             std::span<const xcb_window_t> windows);

// WM_CLASS of each of `windows` (instance and class, each ended by NUL), in order; empty where it
// is not set.
std::vector<std::string> ReadClasses(xcb_connection_t* connection,
                                     std::span<const xcb_window_t> windows);

// Asks for `window`, not yet shown, to be shown on every desktop (workspace), as a window kept
// above all others is; nothing off X. Makes the window's native window.
void PutOnAllDesktops(QWidget& window);

}  // namespace kestrova::qt
