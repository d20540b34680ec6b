#pragma once

#include <QAbstractNativeEventFilter>
#include <memory>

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
// running one, so each request is one message with no round trip.
class OnTopRequest : public QAbstractNativeEventFilter {
 public:
  explicit OnTopRequest(QWidget& window);
  ~OnTopRequest() override;
  OnTopRequest(const OnTopRequest&) = delete;
  OnTopRequest& operator=(const OnTopRequest&) = delete;

  void Send();

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  enum class Request { NotKnown, Restack, Raise };

  Request ChooseRequest();
  void SendRestack();

  struct X;

  QWidget& window_;
  std::unique_ptr<X> x_;  // null off X
  Request request_ = Request::NotKnown;
};

}  // namespace kestrova::qt
