#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <optional>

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

  // The text and point size that the label paints, fitted again only once the text, the box's
  // width or the font differs from the last fit's: not at every paint of the poll.
  const layout::FittedText& Drawn() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QFont FontOfSize(int pointSize) const;

  struct Fit {
    QString text;  // what was fitted, to a box this wide, in this font
    int width;
    QFont font;
    layout::FittedText drawn;
    QString drawnText;  // drawn.text, as Qt takes it
  };
  mutable std::optional<Fit> fit_;
};

}  // namespace kestrova::qt
