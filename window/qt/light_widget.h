#pragma once

#include <QWidget>
#include <string_view>

#include "core/light_colour.h"
#include "window/layout.h"

namespace kestrova::qt {

// One coloured light: a circle or rounded square, as wide as the smaller side of its box and
// centred in it, filled with the light's colour, and named "EUR/USD M: green" for assistive
// technology.
class LightWidget : public QWidget {
  Q_OBJECT

 public:
  LightWidget(const layout::LightBox& row, std::string_view pairName, std::string_view letter,
              QWidget* parent);

  LightColour Colour() const { return colour_; }
  void SetColour(LightColour colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateAccessibleName();

  layout::LightShape shape_;
  QString pairName_;
  QString letter_;
  LightColour colour_;
};

}  // namespace kestrova::qt
