/*
 * Asks the X server about windows and their frames over an xcb connection, and sets event masks
 * and desktop properties on them. ReadFrames and ReadClasses take a batch of windows and answer by
 * index, sending a whole batch of requests before waiting for the first reply, which saves round
 * trips. A window can vanish between two requests, so a missing reply is an expected result, not
 * an error to report. The replies and errors that xcb returns belong to the caller and are
 * released with std::free.
 */
#include "window/qt/x_window.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace kestrova::qt {
namespace {

// More levels between a client and the root than any window manager makes.
constexpr int kDeepestFrame = 16;

// The most of a WM_CLASS read: two names.
constexpr std::uint32_t kLongestClassWords = 64;

// 0xFFFFFFFF for _NET_WM_DESKTOP: every desktop.
constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;

}  // namespace

// Waits a round trip for the reply. The 0 has the server create a name it does not know yet, so
// XCB_ATOM_NONE comes back only when the request fails.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  xcb_atom_t atom = XCB_ATOM_NONE;
  if (reply != nullptr) atom = reply->atom;
  std::free(reply);
  return atom;
}

bool SelectEvents(xcb_connection_t* connection, xcb_window_t window, std::uint32_t mask) {
  xcb_generic_error_t* error = nullptr;
  xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, window), &error);
  std::free(error);
  if (attributes == nullptr) return false;
  // Setting an event mask replaces the one this connection had on the window, and Qt selects its
  // own events over its connection. Adding to the mask read back keeps those: StructureNotify
  // (0x20000) there and PropertyChange (0x400000) asked for give 0x420000.
  const std::uint32_t selected = attributes->your_event_mask | mask;
  std::free(attributes);
  // Checked, so that a window gone in between costs no error in Qt's log.
  error = xcb_request_check(connection, xcb_change_window_attributes_checked(
                                            connection, window, XCB_CW_EVENT_MASK, &selected));
  const bool selectedThere = error == nullptr;
  std::free(error);
  return selectedThere;
}

xcb_window_t ScreenRoot(xcb_connection_t* connection, xcb_window_t window) {
  xcb_query_tree_reply_t* tree =
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
  // Without a reply, as for a window already gone, the first screen's root stands in.
  const xcb_window_t root =
      tree != nullptr ? tree->root : xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  std::free(tree);
  return root;
}

// Gives one entry per window, in the order of `windows`; an entry is empty where the window is
// gone, lies under another root or is the root itself, or where its frame is not reached within
// kDeepestFrame levels.
std::vector<std::optional<Frame>> ReadFrames(xcb_connection_t* connection, xcb_window_t root,
                                             std::span<const xcb_window_t> windows) {
  // Up the tree from each window, one level of all of them per round trip.
  std::vector<xcb_window_t> frames(windows.begin(), windows.end());
  std::vector<bool> found(windows.size(), false);
  std::vector<bool> gone(windows.size(), false);
  for (int level = 0; level < kDeepestFrame; ++level) {
    std::vector<xcb_query_tree_cookie_t> trees(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
      if (!found[i] && !gone[i]) trees[i] = xcb_query_tree(connection, frames[i]);
    }
    bool climbing = false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      if (found[i] || gone[i]) continue;
      xcb_generic_error_t* error = nullptr;
      xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, trees[i], &error);
      std::free(error);
      // The root has no parent, so a root passed in ends here instead of climbing to window 0.
      if (tree == nullptr || tree->root != root || tree->parent == XCB_WINDOW_NONE) {
        gone[i] = true;
      } else if (tree->parent == root) {
        // A direct child of the root is the frame. A client inside one decoration window climbs at
        // level 0 and is found at level 1; an undecorated window is found at level 0 and is its
        // own frame.
        found[i] = true;
      } else {
        frames[i] = tree->parent;
        climbing = true;
      }
      std::free(tree);
    }
    if (!climbing) break;
  }

  std::vector<xcb_get_geometry_cookie_t> geometries(frames.size());
  std::vector<xcb_get_window_attributes_cookie_t> attributes(frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Entries not found had no request sent, so their cookies are blank and the reading loop below
    // must skip the same ones.
    if (!found[i]) continue;
    geometries[i] = xcb_get_geometry(connection, frames[i]);
    attributes[i] = xcb_get_window_attributes(connection, frames[i]);
  }
  std::vector<std::optional<Frame>> read(frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (!found[i]) continue;
    xcb_generic_error_t* error = nullptr;
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, geometries[i], &error);
    std::free(error);
    error = nullptr;
    xcb_get_window_attributes_reply_t* attribute =
        xcb_get_window_attributes_reply(connection, attributes[i], &error);
    std::free(error);
    if (geometry != nullptr && attribute != nullptr) {
      // X reports the width and height without the border, while x and y are the outer corner, so
      // both borders are added: x 100, width 400 and border 1 give a right edge of 502. The
      // position is relative to the parent, here the root, so frames can be compared directly.
      const int border = 2 * geometry->border_width;
      read[i] = Frame{frames[i],
                      {geometry->x, geometry->y, geometry->x + geometry->width + border,
                       geometry->y + geometry->height + border},
                      attribute->map_state == XCB_MAP_STATE_VIEWABLE};
    }
    std::free(geometry);
    std::free(attribute);
  }
  return read;
}

// Gives one string per window, in order, empty where the window is gone or has no WM_CLASS. The
// property's two names each end in a null byte, which stays in the string, so a comparison must
// allow for embedded nulls.
std::vector<std::string> ReadClasses(xcb_connection_t* connection,
                                     std::span<const xcb_window_t> windows) {
  std::vector<xcb_get_property_cookie_t> cookies;
  cookies.reserve(windows.size());
  for (const xcb_window_t window : windows) {
    // The length counts units of four bytes: 64 of them read at most 256 bytes, and a longer
    // property is cut there.
    cookies.push_back(xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0,
                                       kLongestClassWords));
  }
  std::vector<std::string> classes;
  classes.reserve(windows.size());
  for (const xcb_get_property_cookie_t cookie : cookies) {
    xcb_generic_error_t* error = nullptr;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, &error);
    std::free(error);
    std::string name;
    if (reply != nullptr && reply->format == 8) {
      name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                  static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    }
    std::free(reply);
    classes.push_back(std::move(name));
  }
  return classes;
}

// Writes the properties directly instead of sending the root a message. Window managers read them
// when a window is mapped, so this belongs before the window is shown; winId() creates the native
// window if there is none yet.
void PutOnAllDesktops(QWidget& window) {
  // The offscreen platform of the tests answers as X but has no connection.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
                      InternAtom(connection, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                      &kAllDesktops);
  const xcb_atom_t sticky = InternAtom(connection, "_NET_WM_STATE_STICKY");
  // Appended, since the state is a list that may already hold other atoms, such as the one for
  // staying above; replacing it would drop them.
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, InternAtom(connection, "_NET_WM_STATE"),
                      XCB_ATOM_ATOM, 32, 1, &sticky);
}

}  // namespace kestrova::qt
