#pragma once

#include <QGroupBox>
#include <array>

#include "core/light_colour.h"
#include "core/monitor_view.h"
#include "window/layout.h"
#include "window/qt/light_widget.h"

class QLabel;

namespace kestrova::qt {

// The group box of one pair: its five lights, each with its letter drawn over it.
class PairGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  PairGroupBox(const layout::PairGroupRow& row, QWidget* parent);

  LightWidget& Light(int index) { return *lights_.at(static_cast<std::size_t>(index)); }

 private:
  std::array<LightWidget*, kLightsPerPair> lights_{};
};

// Qt's alignment flags for a label of the layout.
Qt::Alignment LabelAlignment(layout::Alignment alignment);

// Gives `label` the layout row's name, box, text and alignment, on a transparent background.
void SetUpLabel(const layout::LabelRow& row, QLabel& label);

// A label of the layout, set up by SetUpLabel.
QLabel* MakeLabel(const layout::LabelRow& row, QWidget* parent);

}  // namespace kestrova::qt
