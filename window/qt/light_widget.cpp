/*
 * Draws one light and gives assistive technology its name and age. A new colour or condition is
 * stored and a repaint requested, and paintEvent then draws from the stored values; a colour
 * change also renews the accessible name. The age is not stored: AccessibleLight asks the widget
 * for it at each read, and the widget calls the function it was given.
 */
#include "window/qt/light_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "core/monitor_view.h"
#include "window/light_name.h"
#include "window/qt/qt_colour.h"
#include "window/qt/qt_text.h"
#include "window/qt/twips.h"

namespace kestrova::qt {

namespace {

// Qt's pattern for a hatch of the layout.
Qt::BrushStyle HatchStyle(layout::Hatch hatch) {
  // Indexed by Hatch, so the order must stay None, Diagonal, Cross.
  constexpr Qt::BrushStyle kStyles[] = {Qt::NoBrush, Qt::BDiagPattern, Qt::DiagCrossPattern};
  return kStyles[static_cast<std::size_t>(hatch)];
}

// A light for assistive technology: its name, and as its description the age of its status
// file, worked out when it is read.
class AccessibleLight : public QAccessibleWidget {
 public:
  explicit AccessibleLight(LightWidget* light) : QAccessibleWidget(light), light_(light) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Description) return light_->AgeDescription();
    return QAccessibleWidget::text(kind);
  }

 private:
  LightWidget* light_;
};

QAccessibleInterface* MakeAccessibleLight(const QString&, QObject* object) {
  // Qt offers the factory objects of other classes too; null leaves those to other factories.
  auto* light = qobject_cast<LightWidget*>(object);
  return light != nullptr ? new AccessibleLight(light) : nullptr;
}

}  // namespace

LightWidget::LightWidget(const layout::LightBox& row, std::string_view pairName,
                         std::string_view letter, DescribeAge describeAge, QWidget* parent)
    : QWidget(parent),
      shape_(row.shape),
      pairName_(pairName),
      letter_(letter),
      colour_(kInitialLightColour),
      describeAge_(std::move(describeAge)) {
  // The factory is global to the application, so the static installs it once, with the first
  // light, however many are created.
  [[maybe_unused]] static const bool factoryInstalled = [] {
    QAccessible::installFactory(MakeAccessibleLight);
    return true;
  }();
  setGeometry(ToDips(row.box));
  UpdateAccessibleName();
}

void LightWidget::SetColour(LightColour colour) {
  if (colour == colour_) return;
  colour_ = colour;
  UpdateAccessibleName();
  update();
}

// The accessible name does not hold the condition, so a repaint is enough here.
void LightWidget::SetCondition(PairCondition condition) {
  if (condition == condition_) return;
  condition_ = condition;
  update();
}

void LightWidget::UpdateAccessibleName() {
  setAccessibleName(ToQString(layout::LightName(pairName_, letter_, colour_)));
}

void LightWidget::paintEvent(QPaintEvent*) {
  // A box of 495 by 375 twips gives a side of 375, with 60 left clear on the left and on the
  // right.
  const double side = std::min(width(), height());
  const double outline = TwipsToDipsExact(layout::kLook.lightOutlineTwips);
  // The outline is stroked on the shape's edge; keep all of it inside the widget.
  const QRectF shape = QRectF((width() - side) / 2, (height() - side) / 2, side, side)
                           .adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2);

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(ToQColor(layout::kColours.lightOutline), outline));
  const double radius = TwipsToDipsExact(layout::kLook.roundedCornerTwips);
  const auto draw = [&] {
    if (shape_ == layout::LightShape::Circle) {
      painter.drawEllipse(shape);
    } else {
      painter.drawRoundedRect(shape, radius, radius);
    }
  };
  painter.setBrush(ToQColor(colour_));
  draw();
  if (const Qt::BrushStyle hatch = HatchStyle(layout::HatchOf(condition_)); hatch != Qt::NoBrush) {
    // The second pass lays only the pattern over the fill: without a pen the outline is not
    // stroked twice, and the light's colour shows between the hatch lines.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(ToQColor(layout::kColours.mark), hatch));
    draw();
  }
}

}  // namespace kestrova::qt
