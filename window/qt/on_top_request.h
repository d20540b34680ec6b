#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace kestrova::qt {

// The keep-on-top request: puts a shown top-level window at the top of its band without
// moving, resizing or activating it.
//
// On X the request is _NET_RESTACK_WINDOW with a pager's source indication (2) where the window
// manager lists that message in _NET_SUPPORTED (openbox, kwin, mutter): an application's own
// raise is what kwin and mutter refuse, marking the window as demanding attention instead.
// Where the message is not listed (xfwm4), and off X, the request is the plain raise; xfwm4
// follows that with the keyboard focus, for a window that accepts it (MonitorWindow does not).
// _NET_SUPPORTED is read at the first request and again after a window manager replaces the
// running one, and trusted only while the window _NET_SUPPORTING_WM_CHECK names exists and
// names itself: a window manager killed leaves both properties behind. The root is that of the
// window's own X screen.
//
// When is asked: where the window manager lists _NET_CLIENT_LIST_STACKING, only when that list
// shows another managed window above this one that covers part of it (Covered), at once on the
// change of the list or of a frame above, and at most once every kRequestSpacing. Each request
// to a window manager that is already done makes it restack and tell everybody about it, so
// nothing is asked while nothing covers the window.
// While the list still shows the window covered after a request (the request was lost or
// refused, or the window manager answered it and then restacked again, leaving the list as it
// was), it asks again, each time waiting twice as long, up to kLongestSpacing; a change of the
// list brings the spacing back to kRequestSpacing.
// Override-redirect windows are not in the list and change nothing. Where the list is not
// kept, and off X, the request goes out on every tick of the window's keep-on-top timer; where
// it is kept, that timer rests once the first tick has read the list, and runs again when
// another window manager takes over.
class OnTopRequest : public QAbstractNativeEventFilter {
 public:
  // `tick` is the window's keep-on-top timer, whose ticks call OnTick.
  OnTopRequest(QWidget& window, QTimer& tick);
  ~OnTopRequest() override;
  OnTopRequest(const OnTopRequest&) = delete;
  OnTopRequest& operator=(const OnTopRequest&) = delete;

  void OnTick();
  // After a failure: nothing is asked again, and the tick stays stopped.
  void Stop();

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  enum class Request { NotKnown, Restack, Raise };

  void ChooseRequest();
  // Whether the window manager that the root's properties name still runs; watches it for its
  // end.
  bool WindowManagerRuns();
  // After a window manager has ended, started or replaced another: the next tick chooses again.
  void ForgetWindowManager();
  void Send();
  void SendRestack();
  // Where the stacking list is kept: reads it when it has changed, and asks when it shows the
  // window covered, now or once Spacing() has passed since the last request.
  void FollowStacking();
  // The least time from the last request to the next.
  std::chrono::milliseconds Spacing() const;
  // Reads the list; false when it holds what it held at the last reading.
  bool ReadStacking();
  // Whether a window listed above this one covers part of it: its frame, shown, overlaps this
  // window's frame, and it is no other monitor's (by WM_CLASS). Watches the frames read for
  // their moves.
  bool Covered();

  // The X connection, the root of the window's screen and the atoms the requests use.
  struct XSession;

  QWidget& window_;
  QTimer& tick_;
  std::unique_ptr<XSession> xSession_;  // null off X
  Request request_ = Request::NotKnown;
  bool stopped_ = false;
  bool stackingKept_ = false;
  bool stackingChanged_ = true;  // since the last reading
  bool covered_ = false;         // the last reading shows another managed window over this one
  bool framesMoved_ = false;     // a watched frame moved, resized, showed or hid since
  std::vector<std::uint32_t> watchedFrames_;  // this window's frame and those above it, read
  int unanswered_ = 0;                        // requests since the list last changed
  // _NET_CLIENT_LIST_STACKING as last read, bottom to top (empty while it does not exist), or
  // nothing before the first reading.
  std::optional<std::vector<std::uint32_t>> stacking_;
  QElapsedTimer sinceRequest_;  // invalid before the first request
  QTimer followTimer_;          // single shot: the next FollowStacking
};

}  // namespace kestrova::qt
