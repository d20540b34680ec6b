/*
 * Paints a label's text in the size, and cut if need be, that layout::FitText finds for the box.
 * Drawn() keeps the last result in fit_ with the text, width and font it was made for, and
 * paintEvent draws from that cache.
 */
#include "window/qt/profit_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <utility>

#include "window/qt/pair_group_box.h"
#include "window/qt/qt_text.h"

namespace kestrova::qt {

ProfitLabel::ProfitLabel(const layout::LabelRow& row, QWidget* parent) : QLabel(parent) {
  SetUpLabel(row, *this);
}

const layout::FittedText& ProfitLabel::Drawn() const {
  const int width = contentsRect().width();
  if (fit_ && fit_->text == text() && fit_->width == width && fit_->font == font()) {
    return fit_->drawn;
  }
  // The margin comes off both sides: with a margin of 2, contents 100 wide leave 96 pixels.
  layout::FittedText drawn = layout::FitText(
      text().toStdString(), width - 2 * layout::kLook.profitInkMarginPixels, font().pointSize(),
      layout::kLook.profitFloorPointSize, [this](std::string_view text, int pointSize) {
        return QFontMetrics(FontOfSize(pointSize)).horizontalAdvance(ToQString(text));
      });
  // Converted before the next line moves drawn away.
  QString drawnText = ToQString(drawn.text);
  fit_ = Fit{text(), width, font(), std::move(drawn), std::move(drawnText)};
  return fit_->drawn;
}

void ProfitLabel::paintEvent(QPaintEvent*) {
  // This call must come before fit_ is read below, since it fills it.
  const layout::FittedText& drawn = Drawn();
  QPainter painter(this);
  painter.setFont(FontOfSize(drawn.pointSize));
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                        isEnabled(), fit_->drawnText, foregroundRole());
}

QFont ProfitLabel::FontOfSize(int pointSize) const {
  QFont sized = font();
  sized.setPointSize(pointSize);
  return sized;
}

}  // namespace kestrova::qt
