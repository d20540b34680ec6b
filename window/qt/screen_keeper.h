#pragma once

#include <QObject>

class QScreen;
class QWidget;

namespace kestrova::qt {

// Brings a top-level window back onto a screen after the screens change (one unplugged, a
// smaller resolution) and none of its client area is left on any screen's available area: it
// goes to the nearest one (placement::PlaceOnScreens). While any of its client area shows, and
// at any other time, the window stays where the user put it.
class ScreenKeeper : public QObject {
  Q_OBJECT

 public:
  explicit ScreenKeeper(QWidget& window);

 private:
  void Watch(QScreen* screen);
  void PlaceBack();

  QWidget& window_;
};

}  // namespace kestrova::qt
