#include "window/qt/on_top_request.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <span>

namespace kestrova::qt {

namespace {

// The source indication of _NET_RESTACK_WINDOW that a pager gives.
constexpr std::uint32_t kSourcePager = 2;

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  xcb_atom_t atom = XCB_ATOM_NONE;
  if (reply != nullptr) atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

struct OnTopRequest::X {
  xcb_connection_t* connection;
  xcb_window_t root;
  xcb_atom_t supported;
  xcb_atom_t supportingWmCheck;
  xcb_atom_t restackWindow;
};

OnTopRequest::OnTopRequest(QWidget& window) : window_(window) {
  // The offscreen platform of the tests answers as X but has no connection.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;

  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  x_ = std::make_unique<X>(X{connection, root, InternAtom(connection, "_NET_SUPPORTED"),
                             InternAtom(connection, "_NET_SUPPORTING_WM_CHECK"),
                             InternAtom(connection, "_NET_RESTACK_WINDOW")});

  // A window manager that starts sets both root properties; the root's property changes are
  // selected on top of whatever Qt selects there.
  xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, root), nullptr);
  const std::uint32_t mask =
      (attributes != nullptr ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
  std::free(attributes);
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

OnTopRequest::~OnTopRequest() {
  if (x_ != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void OnTopRequest::Send() {
  if (!window_.isVisible()) return;
  if (ChooseRequest() == Request::Restack) {
    SendRestack();
  } else {
    window_.raise();
  }
  // Qt's X connection holds requests made from a timer until some other X traffic comes
  // along, which may be never for a restack.
  if (x_ != nullptr) xcb_flush(x_->connection);
}

OnTopRequest::Request OnTopRequest::ChooseRequest() {
  if (request_ != Request::NotKnown) return request_;
  request_ = Request::Raise;
  if (x_ == nullptr) return request_;

  // Up to 1024 atoms: more than any window manager lists.
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      x_->connection,
      xcb_get_property(x_->connection, 0, x_->root, x_->supported, XCB_ATOM_ATOM, 0, 1024),
      nullptr);
  if (reply != nullptr && reply->format == 32) {
    const std::span<const xcb_atom_t> supported(
        static_cast<const xcb_atom_t*>(xcb_get_property_value(reply)),
        static_cast<std::size_t>(xcb_get_property_value_length(reply)) / sizeof(xcb_atom_t));
    for (const xcb_atom_t atom : supported) {
      if (atom == x_->restackWindow) request_ = Request::Restack;
    }
  }
  std::free(reply);
  return request_;
}

void OnTopRequest::SendRestack() {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window_.winId());
  message.type = x_->restackWindow;
  message.data.data32[0] = kSourcePager;
  message.data.data32[1] = XCB_WINDOW_NONE;  // no sibling: above every window of its band
  message.data.data32[2] = XCB_STACK_MODE_ABOVE;
  xcb_send_event(x_->connection, 0, x_->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
}

bool OnTopRequest::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
  const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  if (change->window == x_->root &&
      (change->atom == x_->supported || change->atom == x_->supportingWmCheck)) {
    request_ = Request::NotKnown;
  }
  return false;
}

}  // namespace kestrova::qt
