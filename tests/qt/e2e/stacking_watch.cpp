// Test-only: prints, one line each as they happen, what tells from outside that a window asks
// to be kept on top on $DISPLAY:
//   ready                  once it watches
//   stacking TIME TOP      the root's _NET_CLIENT_LIST_STACKING changed at the X server's TIME
//                          (ms); TOP is the topmost window it lists then (0 for none)
//   restack WINDOW         a _NET_RESTACK_WINDOW message for WINDOW went to the root
//   configure WINDOW       a window manager's synthetic ConfigureNotify reached WINDOW, the
//                          answer to a request to restack it
//   above WINDOW           with OTHER given: the window manager's frame of WINDOW (WINDOW or
//                          OTHER) now stands above the other's, as the X server stacked them
//                          at that moment (the stacking list, read after its change, may
//                          already hold a later order)
//   stacking_watch WINDOW [OTHER]  (decimal or 0x hexadecimal ids)
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// The root's children, bottom to top, kept from the X server's events.
class RootChildren {
 public:
  RootChildren(xcb_connection_t* connection, xcb_window_t root)
      : connection_(connection), root_(root) {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (tree != nullptr) {
      const xcb_window_t* children = xcb_query_tree_children(tree);
      children_.assign(children, children + xcb_query_tree_children_length(tree));
    }
    std::free(tree);
  }

  // Follows one event of the root's substructure.
  void Follow(const xcb_generic_event_t* event) {
    switch (event->response_type & ~0x80) {
      case XCB_CREATE_NOTIFY:
        children_.push_back(reinterpret_cast<const xcb_create_notify_event_t*>(event)->window);
        break;
      case XCB_DESTROY_NOTIFY:
        Remove(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
        break;
      case XCB_REPARENT_NOTIFY: {
        const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        Remove(reparent->window);
        if (reparent->parent == root_) children_.push_back(reparent->window);
        break;
      }
      case XCB_CONFIGURE_NOTIFY: {
        const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        if (configure->event != root_) break;
        Remove(configure->window);
        const auto sibling =
            std::find(children_.begin(), children_.end(), configure->above_sibling);
        children_.insert(sibling == children_.end() ? children_.begin() : sibling + 1,
                         configure->window);
        break;
      }
      default:
        break;
    }
  }

  // Where the child of the root that holds WINDOW stands, bottom first; -1 when nowhere.
  long Place(xcb_window_t window) const {
    const xcb_window_t frame = ChildHolding(window);
    const auto found = std::find(children_.begin(), children_.end(), frame);
    return found == children_.end() ? -1 : found - children_.begin();
  }

 private:
  xcb_window_t ChildHolding(xcb_window_t window) const {
    while (true) {
      xcb_query_tree_reply_t* tree =
          xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
      if (tree == nullptr) return XCB_WINDOW_NONE;
      const xcb_window_t parent = tree->parent;
      std::free(tree);
      if (parent == root_ || parent == XCB_WINDOW_NONE) return window;
      window = parent;
    }
  }

  void Remove(xcb_window_t window) {
    children_.erase(std::remove(children_.begin(), children_.end(), window), children_.end());
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
  std::vector<xcb_window_t> children_;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: stacking_watch WINDOW [OTHER]\n");
    return 2;
  }
  const auto watched = static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0));
  xcb_window_t other = XCB_WINDOW_NONE;
  if (argc == 3) other = static_cast<xcb_window_t>(std::stoul(argv[2], nullptr, 0));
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
  // Read after the root's events are selected: no restack falls between the two.
  RootChildren children(connection, root);
  xcb_window_t higher = XCB_WINDOW_NONE;
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  std::printf("ready\n");
  std::fflush(stdout);

  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const bool synthetic = (event->response_type & 0x80) != 0;
    if (!synthetic) children.Follow(event);
    if (other != XCB_WINDOW_NONE) {
      const xcb_window_t now = children.Place(watched) > children.Place(other) ? watched : other;
      if (now != higher) std::printf("above %u\n", now);
      higher = now;
    }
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
