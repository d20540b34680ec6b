/*
 * Listens for changes of Qt's screens and moves a visible window to wherever
 * placement::PlaceOnScreens says, if it names a place. Watch covers both the screens present at
 * construction and those added later. The keeper is a child of the window, so its connections end
 * with it.
 */
#include "window/qt/screen_keeper.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "window/placement.h"

namespace kestrova::qt {

namespace {

PixelRect ToPixelRect(const QRect& rect) {
  // QRect::right() is left + width - 1, so the edges are computed instead: left 0 and width 1920
  // give a right edge of 1920, not 1919.
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

}  // namespace

ScreenKeeper::ScreenKeeper(QWidget& window) : QObject(&window), window_(window) {
  for (QScreen* screen : QGuiApplication::screens()) Watch(screen);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
    Watch(screen);
    PlaceBack();
  });
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenKeeper::PlaceBack,
          Qt::QueuedConnection);  // once the screen is out of QGuiApplication::screens()
}

void ScreenKeeper::Watch(QScreen* screen) {
  connect(screen, &QScreen::geometryChanged, this, &ScreenKeeper::PlaceBack);
  connect(screen, &QScreen::availableGeometryChanged, this, &ScreenKeeper::PlaceBack);
}

void ScreenKeeper::PlaceBack() {
  if (!window_.isVisible()) return;
  std::vector<PixelRect> workAreas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    workAreas.push_back(ToPixelRect(screen->availableGeometry()));
  }
  const auto topLeft = placement::PlaceOnScreens(ToPixelRect(window_.frameGeometry()),
                                                 ToPixelRect(window_.geometry()), workAreas);
  if (topLeft) window_.move(topLeft->x, topLeft->y);
}

}  // namespace kestrova::qt
