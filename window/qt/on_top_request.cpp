#include "window/qt/on_top_request.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <span>

#include "window/on_top_spacing.h"

namespace kestrova::qt {

namespace {

// The source indication of _NET_RESTACK_WINDOW that a pager gives.
constexpr std::uint32_t kSourcePager = 2;

// The most windows read from the stacking list: more than any desktop has.
constexpr std::uint32_t kMostListed = 65536;

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  xcb_atom_t atom = XCB_ATOM_NONE;
  if (reply != nullptr) atom = reply->atom;
  std::free(reply);
  return atom;
}

// A 32-bit list property of the root window, empty when it does not exist.
template <typename Value>
std::vector<Value> RootList(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t property,
                            xcb_atom_t type, std::uint32_t most) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, property, type, 0, most), nullptr);
  std::vector<Value> values;
  if (reply != nullptr && reply->format == 32) {
    const std::span<const Value> listed(
        static_cast<const Value*>(xcb_get_property_value(reply)),
        static_cast<std::size_t>(xcb_get_property_value_length(reply)) / sizeof(Value));
    values.assign(listed.begin(), listed.end());
  }
  std::free(reply);
  return values;
}

}  // namespace

struct OnTopRequest::X {
  xcb_connection_t* connection;
  xcb_window_t root;
  xcb_atom_t supported;
  xcb_atom_t supportingWmCheck;
  xcb_atom_t restackWindow;
  xcb_atom_t clientListStacking;
};

OnTopRequest::OnTopRequest(QWidget& window, QTimer& tick) : window_(window), tick_(tick) {
  followTimer_.setSingleShot(true);
  followTimer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&followTimer_, &QTimer::timeout, [this] { FollowStacking(); });

  // The offscreen platform of the tests answers as X but has no connection.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;

  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  x_ = std::make_unique<X>(X{connection, root, InternAtom(connection, "_NET_SUPPORTED"),
                             InternAtom(connection, "_NET_SUPPORTING_WM_CHECK"),
                             InternAtom(connection, "_NET_RESTACK_WINDOW"),
                             InternAtom(connection, "_NET_CLIENT_LIST_STACKING")});

  // A window manager that starts sets the first two root properties, and rewrites the stacking
  // list on every restack; the root's property changes are selected on top of whatever Qt
  // selects there.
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

void OnTopRequest::OnTick() {
  if (!window_.isVisible()) return;
  if (request_ == Request::NotKnown) ChooseRequest();
  if (!stackingKept_) {
    Send();
    return;
  }
  tick_.stop();
  FollowStacking();
}

void OnTopRequest::Stop() {
  stopped_ = true;
  followTimer_.stop();
}

void OnTopRequest::ChooseRequest() {
  request_ = Request::Raise;
  stackingKept_ = false;
  if (x_ == nullptr) return;
  // Up to 1024 atoms: more than any window manager lists.
  for (const xcb_atom_t atom :
       RootList<xcb_atom_t>(x_->connection, x_->root, x_->supported, XCB_ATOM_ATOM, 1024)) {
    if (atom == x_->restackWindow) request_ = Request::Restack;
    if (atom == x_->clientListStacking) stackingKept_ = true;
  }
}

void OnTopRequest::Send() {
  if (request_ == Request::Restack) {
    SendRestack();
  } else {
    window_.raise();
  }
  // Qt's X connection holds requests made from a timer until some other X traffic comes
  // along, which may be never for a restack.
  if (x_ != nullptr) xcb_flush(x_->connection);
  sinceRequest_.start();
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

void OnTopRequest::FollowStacking() {
  if (stopped_ || !window_.isVisible() || request_ == Request::NotKnown) return;
  if (stackingChanged_) {
    stackingChanged_ = false;
    if (ReadStacking()) {
      covered_ = Covered();
      unanswered_ = 0;
    }
  }
  if (!covered_) {
    followTimer_.stop();
    return;
  }
  using std::chrono::milliseconds;
  const milliseconds since(sinceRequest_.isValid() ? sinceRequest_.elapsed() : Spacing().count());
  if (since < Spacing()) {
    followTimer_.start(Spacing() - since);
    return;
  }
  Send();
  ++unanswered_;
  // Without a list nothing tells whether the request was answered: it goes out once.
  if (stacking_->empty()) {
    covered_ = false;
    return;
  }
  followTimer_.start(Spacing());
}

std::chrono::milliseconds OnTopRequest::Spacing() const {
  return on_top::RequestSpacing(unanswered_);
}

bool OnTopRequest::ReadStacking() {
  std::vector<std::uint32_t> stacking = RootList<std::uint32_t>(
      x_->connection, x_->root, x_->clientListStacking, XCB_ATOM_WINDOW, kMostListed);
  if (stacking_ == stacking) return false;
  stacking_ = std::move(stacking);
  return true;
}

bool OnTopRequest::Covered() const {
  // Without a list (xfwm4 keeps none while it manages one window) nothing tells, so the window
  // asks once. A window not yet listed is asked about when the window manager lists it.
  if (stacking_->empty()) return true;
  const auto self = static_cast<std::uint32_t>(window_.winId());
  const auto listed = std::find(stacking_->begin(), stacking_->end(), self);
  return listed != stacking_->end() && listed + 1 != stacking_->end();
}

bool OnTopRequest::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
  const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  if (change->window != x_->root) return false;
  if (change->atom == x_->supported || change->atom == x_->supportingWmCheck) {
    request_ = Request::NotKnown;
    stacking_.reset();
    stackingChanged_ = true;
    if (!stopped_) tick_.start();
  } else if (change->atom == x_->clientListStacking) {
    stackingChanged_ = true;
    // Read once the changes queued with this one are in (a restack rewrites the list often),
    // also when the timer waits for a retry.
    if (stackingKept_) followTimer_.start(0);
  }
  return false;
}

}  // namespace kestrova::qt
