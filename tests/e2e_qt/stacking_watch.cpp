// Test-only: prints, one line each as they happen, what tells from outside that a window asks
// to be kept on top on $DISPLAY:
//   ready                  once it watches
//   stacking TIME TOP      the root's _NET_CLIENT_LIST_STACKING changed at the X server's TIME
//                          (ms); TOP is the topmost window it lists then (0 for none)
//   restack WINDOW         a _NET_RESTACK_WINDOW message for WINDOW went to the root
//   configure WINDOW       a window manager's synthetic ConfigureNotify reached WINDOW, the
//                          answer to a request to restack it
//   stacking_watch WINDOW  (decimal or 0x hexadecimal id)
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  xcb_atom_t atom = XCB_ATOM_NONE;
  if (reply != nullptr) atom = reply->atom;
  std::free(reply);
  return atom;
}

xcb_window_t TopOfStacking(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t list) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, list, XCB_ATOM_WINDOW, 0, 65536), nullptr);
  xcb_window_t top = XCB_WINDOW_NONE;
  if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) > 0) {
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    top = windows[xcb_get_property_value_length(reply) / sizeof(xcb_window_t) - 1];
  }
  std::free(reply);
  return top;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: stacking_watch WINDOW\n");
    return 2;
  }
  const auto watched = static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0));
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    std::fprintf(stderr, "stacking_watch: cannot open the display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_atom_t stacking = InternAtom(connection, "_NET_CLIENT_LIST_STACKING");
  const xcb_atom_t restack = InternAtom(connection, "_NET_RESTACK_WINDOW");

  // Messages to the root for its window manager reach every client that selects substructure
  // changes there.
  const std::uint32_t rootMask =
      XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  const std::uint32_t windowMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootMask);
  xcb_change_window_attributes(connection, watched, XCB_CW_EVENT_MASK, &windowMask);
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  std::printf("ready\n");
  std::fflush(stdout);

  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const bool synthetic = (event->response_type & 0x80) != 0;
    switch (event->response_type & ~0x80) {
      case XCB_PROPERTY_NOTIFY: {
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->window == root && change->atom == stacking) {
          std::printf("stacking %u %u\n", change->time, TopOfStacking(connection, root, stacking));
        }
        break;
      }
      case XCB_CLIENT_MESSAGE: {
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (message->type == restack) std::printf("restack %u\n", message->window);
        break;
      }
      case XCB_CONFIGURE_NOTIFY: {
        const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        if (synthetic && configure->window == watched) {
          std::printf("configure %u\n", configure->window);
        }
        break;
      }
      default:
        break;
    }
    std::fflush(stdout);
    std::free(event);
  }
  return 0;
}
