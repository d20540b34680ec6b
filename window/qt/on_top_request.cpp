#include "window/qt/on_top_request.h"

#include <xcb/xcb.h>

#include "window/qt/x_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <span>

#include "window/on_top_spacing.h"

namespace kestrova::qt {

namespace {

// The source indication of _NET_RESTACK_WINDOW that a pager gives.
constexpr std::uint32_t kSourcePager = 2;

// The most windows read from the stacking list: more than any desktop has.
constexpr std::uint32_t kMostListed = 65536;

// The most windows above this one whose frames are read to tell whether one covers it; above
// that many (a list that is no desktop's), it counts as covered.
constexpr std::size_t kMostExamined = 1024;

// A 32-bit list property of the root window (or of another), empty when it or the window does
// not exist.
template <typename Value>
std::vector<Value> RootList(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t property,
                            xcb_atom_t type, std::uint32_t most) {
  xcb_generic_error_t* error = nullptr;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, property, type, 0, most), &error);
  std::free(error);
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

struct OnTopRequest::XSession {
  xcb_connection_t* connection;
  xcb_window_t root;
  xcb_atom_t supported;
  xcb_atom_t supportingWmCheck;
  xcb_atom_t restackWindow;
  xcb_atom_t clientListStacking;
  // The window that _NET_SUPPORTING_WM_CHECK names, watched for its end; none while no window
  // manager is known to run.
  xcb_window_t wmCheck;
};

OnTopRequest::OnTopRequest(QWidget& window, QTimer& tick) : window_(window), tick_(tick) {
  followTimer_.setSingleShot(true);
  followTimer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&followTimer_, &QTimer::timeout, [this] { FollowStacking(); });

  // The offscreen platform of the tests answers as X but has no connection.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;

  // The window's own screen, which need not be the display's first (DISPLAY=:N.1).
  const xcb_window_t root = ScreenRoot(connection, static_cast<xcb_window_t>(window_.winId()));
  xSession_ = std::make_unique<XSession>(
      XSession{connection, root, InternAtom(connection, "_NET_SUPPORTED"),
               InternAtom(connection, "_NET_SUPPORTING_WM_CHECK"),
               InternAtom(connection, "_NET_RESTACK_WINDOW"),
               InternAtom(connection, "_NET_CLIENT_LIST_STACKING"), XCB_WINDOW_NONE});

  // A window manager that starts sets the first two root properties, and rewrites the stacking
  // list on every restack.
  SelectEvents(connection, root, XCB_EVENT_MASK_PROPERTY_CHANGE);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

OnTopRequest::~OnTopRequest() {
  if (xSession_ != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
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
  if (xSession_ == nullptr || !WindowManagerRuns()) return;
  // Up to 1024 atoms: more than any window manager lists.
  for (const xcb_atom_t atom : RootList<xcb_atom_t>(xSession_->connection, xSession_->root,
                                                    xSession_->supported, XCB_ATOM_ATOM, 1024)) {
    if (atom == xSession_->restackWindow) request_ = Request::Restack;
    if (atom == xSession_->clientListStacking) stackingKept_ = true;
  }
}

bool OnTopRequest::WindowManagerRuns() {
  // A window manager that ended without cleaning up (killed) leaves its root properties behind,
  // naming a check window that is gone; nobody keeps its stacking list or answers its messages.
  xSession_->wmCheck = XCB_WINDOW_NONE;
  const std::vector<xcb_window_t> named = RootList<xcb_window_t>(
      xSession_->connection, xSession_->root, xSession_->supportingWmCheck, XCB_ATOM_WINDOW, 1);
  // Watched before it is read, so that its end cannot fall between the two.
  if (named.empty() ||
      !SelectEvents(xSession_->connection, named.front(), XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
    return false;
  }
  xSession_->wmCheck = named.front();
  // The check window names itself; a window that only took over a dead one's id does not.
  return RootList<xcb_window_t>(xSession_->connection, xSession_->wmCheck,
                                xSession_->supportingWmCheck, XCB_ATOM_WINDOW, 1) == named;
}

void OnTopRequest::ForgetWindowManager() {
  request_ = Request::NotKnown;
  stacking_.reset();
  stackingChanged_ = true;
  if (!stopped_) tick_.start();
}

void OnTopRequest::Send() {
  if (request_ == Request::Restack) {
    SendRestack();
  } else {
    window_.raise();
  }
  // Qt's X connection holds requests made from a timer until some other X traffic comes
  // along, which may be never for a restack.
  if (xSession_ != nullptr) xcb_flush(xSession_->connection);
  sinceRequest_.start();
}

void OnTopRequest::SendRestack() {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window_.winId());
  message.type = xSession_->restackWindow;
  message.data.data32[0] = kSourcePager;
  message.data.data32[1] = XCB_WINDOW_NONE;  // no sibling: above every window of its band
  message.data.data32[2] = XCB_STACK_MODE_ABOVE;
  xcb_send_event(xSession_->connection, 0, xSession_->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
}

void OnTopRequest::FollowStacking() {
  if (stopped_ || !window_.isVisible() || request_ == Request::NotKnown) return;
  if (stackingChanged_) {
    stackingChanged_ = false;
    framesMoved_ = false;
    if (ReadStacking()) {
      covered_ = Covered();
      unanswered_ = 0;
    }
  } else if (framesMoved_) {
    // The same list over frames moved, resized, shown or hidden: no answer to a request.
    framesMoved_ = false;
    covered_ = Covered();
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
  std::vector<std::uint32_t> stacking =
      RootList<std::uint32_t>(xSession_->connection, xSession_->root, xSession_->clientListStacking,
                              XCB_ATOM_WINDOW, kMostListed);
  if (stacking_ == stacking) return false;
  stacking_ = std::move(stacking);
  return true;
}

bool OnTopRequest::Covered() {
  // Without a list (xfwm4 keeps none while it manages one window) nothing tells, so the window
  // asks once. A window not yet listed is asked about when the window manager lists it.
  if (stacking_->empty()) return true;
  const auto self = static_cast<std::uint32_t>(window_.winId());
  const auto listed = std::find(stacking_->begin(), stacking_->end(), self);
  if (listed == stacking_->end() || listed + 1 == stacking_->end()) return false;
  if (static_cast<std::size_t>(stacking_->end() - listed) > kMostExamined) return true;

  // This window first, then those above it.
  const std::vector<xcb_window_t> windows(listed, stacking_->end());
  const std::vector<std::optional<Frame>> frames =
      ReadFrames(xSession_->connection, xSession_->root, windows);
  const std::vector<std::string> classes = ReadClasses(xSession_->connection, windows);
  if (!frames.front()) return false;
  const Frame& own = *frames.front();
  bool covered = false;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (!frames[i]) continue;
    // A window above that moves onto this one, or shows up over it, leaves the list as it is.
    if (std::find(watchedFrames_.begin(), watchedFrames_.end(), frames[i]->window) ==
            watchedFrames_.end() &&
        SelectEvents(xSession_->connection, frames[i]->window, XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
      watchedFrames_.push_back(frames[i]->window);
    }
    // Another monitor, which keeps itself above too, never covers this one: the two would take
    // turns for ever.
    if (i == 0 || !frames[i]->shown || frames[i]->window == own.window ||
        (!classes[i].empty() && classes[i] == classes.front())) {
      continue;
    }
    covered = covered || Overlap(frames[i]->box, own.box);
  }
  return covered;
}

bool OnTopRequest::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  const auto kind = event->response_type & ~0x80;
  if (kind == XCB_CONFIGURE_NOTIFY || kind == XCB_MAP_NOTIFY || kind == XCB_UNMAP_NOTIFY ||
      kind == XCB_DESTROY_NOTIFY) {
    // The four begin alike: the window the event was selected on, then the window it is about.
    const auto* structure = reinterpret_cast<const xcb_map_notify_event_t*>(event);
    if (kind == XCB_DESTROY_NOTIFY && structure->window == xSession_->wmCheck) {
      xSession_->wmCheck = XCB_WINDOW_NONE;
      ForgetWindowManager();
    } else if (std::find(watchedFrames_.begin(), watchedFrames_.end(), structure->event) !=
               watchedFrames_.end()) {
      if (kind == XCB_DESTROY_NOTIFY) std::erase(watchedFrames_, structure->event);
      framesMoved_ = true;
      if (stackingKept_) followTimer_.start(0);
    }
    return false;
  }
  if (kind != XCB_PROPERTY_NOTIFY) return false;
  const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  if (change->window != xSession_->root) return false;
  if (change->atom == xSession_->supported || change->atom == xSession_->supportingWmCheck) {
    ForgetWindowManager();
  } else if (change->atom == xSession_->clientListStacking) {
    stackingChanged_ = true;
    // Read once the changes queued with this one are in (a restack rewrites the list often),
    // also when the timer waits for a retry.
    if (stackingKept_) followTimer_.start(0);
  }
  return false;
}

}  // namespace kestrova::qt
