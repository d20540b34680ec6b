#pragma once

#include <QAbstractNativeEventFilter>
#include <memory>

class QWidget;

namespace kestrova::qt {

// The keep-on-top request: puts a shown top-level window at the top of its band without
// moving, resizing or activating it.
//
// On X it asks the window manager with _NET_RESTACK_WINDOW as a pager does (source 2), where
// the manager lists that message in _NET_SUPPORTED. A plain raise is what a manager that lists
// it treats as the application's own wish: xfwm4 then hands the window the keyboard focus, kwin
// and mutter refuse it and mark the window as demanding attention. Where the message is not
// listed, and off X, the request is the plain raise. _NET_SUPPORTED is read at the first
// request and again after a window manager replaces the running one, so each request is one
// message with no round trip.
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
