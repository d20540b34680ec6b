#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "core/light_colour.h"
#include "core/pair_mark.h"
#include "window/layout.h"

namespace kestrova::qt {

// One coloured light: a circle or rounded square, as wide as the smaller side of its box and
// centred in it, filled with the light's colour, and named "EUR/USD M: green" for assistive
// technology, which reads the age of the light's status file as its description.
class LightWidget : public QWidget {
  Q_OBJECT

 public:
  // How old the status file is, as of the moment asked; empty while that is not known.
  using DescribeAge = std::function<QString()>;

  LightWidget(const layout::LightBox& row, std::string_view pairName, std::string_view letter,
              DescribeAge describeAge, QWidget* parent);

  LightColour Colour() const { return colour_; }
  void SetColour(LightColour colour);
  // Draws the light hatched as layout::HatchOf(condition) says, over its colour.
  void SetCondition(PairCondition condition);
  QString AgeDescription() const { return describeAge_(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateAccessibleName();

  layout::LightShape shape_;
  std::string pairName_;
  std::string letter_;
  LightColour colour_;
  PairCondition condition_ = PairCondition::Live;
  DescribeAge describeAge_;
};

}  // namespace kestrova::qt
