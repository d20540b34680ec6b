#include "window/qt/profit_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include "window/qt/pair_group_box.h"
#include "window/qt/qt_text.h"

namespace kestrova::qt {

ProfitLabel::ProfitLabel(const layout::LabelRow& row, QWidget* parent) : QLabel(parent) {
  SetUpLabel(row, *this);
}

layout::FittedText ProfitLabel::Drawn() const {
  return layout::FitText(
      text().toStdString(), contentsRect().width() - 2 * layout::kLook.profitInkMarginPixels,
      font().pointSize(), layout::kLook.profitFloorPointSize,
      [this](std::string_view text, int pointSize) {
        return QFontMetrics(FontOfSize(pointSize)).horizontalAdvance(ToQString(text));
      });
}

void ProfitLabel::paintEvent(QPaintEvent*) {
  const layout::FittedText drawn = Drawn();
  QPainter painter(this);
  painter.setFont(FontOfSize(drawn.pointSize));
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                        isEnabled(), ToQString(drawn.text), foregroundRole());
}

QFont ProfitLabel::FontOfSize(int pointSize) const {
  QFont sized = font();
  sized.setPointSize(pointSize);
  return sized;
}

}  // namespace kestrova::qt
