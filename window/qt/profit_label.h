#pragma once

#include <QLabel>

#include "window/layout.h"
#include "window/text_fit.h"

namespace kestrova::qt {

// lblProfit: the profit line, centred in its box whatever its text. A text too wide for the
// box is drawn smaller, down to the layout's floor size, and beyond it cut short with an
// ellipsis (layout::FitText); text() and the accessible name keep all of it.
class ProfitLabel : public QLabel {
  Q_OBJECT

 public:
  ProfitLabel(const layout::LabelRow& row, QWidget* parent);

  // The text and point size that the label paints.
  layout::FittedText Drawn() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QFont FontOfSize(int pointSize) const;
};

}  // namespace kestrova::qt
