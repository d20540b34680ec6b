/*
 * Gives a test typed access to the controls of a live MonitorWindow, looked up by object name on
 * each call, so a missing control throws instead of yielding a null pointer. Colours are read from
 * pixels: a snapshot is taken first, then sampled at a point worked out from the light's current
 * place in the window. The probe holds only a reference, so the window must outlive it.
 */
#pragma once

#include <QAccessible>
#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <string_view>

#include "window/layout.h"
#include "window/qt/light_widget.h"
#include "window/qt/monitor_window.h"
#include "window/qt/qt_text.h"

namespace kestrova::qt::testing {

// Finds the window's controls by their names, as the layout gives them.
class WindowProbe {
 public:
  explicit WindowProbe(MonitorWindow& window) : window_(window) {}

  template <typename Control>
  Control& Find(std::string_view name) const {
    // The search covers nested children and matches type as well as name, so a control of another
    // type under the right name also throws.
    auto* control = window_.findChild<Control*>(ToQString(name));
    if (control == nullptr) throw std::runtime_error("no control " + std::string(name));
    return *control;
  }

  QLabel& ProfitLabel() const { return Find<QLabel>(layout::kProfitLabel.name); }
  QGroupBox& Group(PairCode pair) const { return Find<QGroupBox>(layout::PairGroup(pair).name); }
  LightWidget& Light(PairCode pair, int index) const {
    // With a lightName of "Lamp" and index 2 the name becomes "Lamp(2)".
    const auto name =
        QStringLiteral("%1(%2)").arg(ToQString(layout::PairGroup(pair).lightName)).arg(index);
    return Find<LightWidget>(name.toStdString());
  }
  QLabel& Letter(PairCode pair, int index) const {
    return Find<QLabel>(layout::PairGroup(pair).letters[static_cast<std::size_t>(index)].name);
  }
  QTimer& Timer(const layout::TimerRow& row) const { return Find<QTimer>(row.name); }

  // The window as it would be painted on screen.
  QImage Snapshot() const { return window_.grab().toImage(); }

  // A point inside the light's shape but clear of its letter, in window coordinates.
  QPoint FillPoint(PairCode pair, int index) const {
    const LightWidget& light = Light(pair, index);
    return light.mapTo(&window_, QPoint(light.width() / 2, 3));
  }

  QColor FillColour(const QImage& snapshot, PairCode pair, int index) const {
    return snapshot.pixelColor(FillPoint(pair, index));
  }

 private:
  MonitorWindow& window_;
};

inline QString AccessibleName(QObject& object) {
  // An object without an accessible interface reads as an empty string, just like one without a
  // name.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&object);
  return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

// Alpha stays at QColor's default of 255, which its equality operator compares too.
inline QColor ToQColor(LightColour colour) {
  return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

}  // namespace kestrova::qt::testing
