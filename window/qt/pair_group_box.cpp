/*
 * Builds the box of one pair from its layout row and keeps its caption, lights and tooltip in step
 * with the pair's mark. The constructor sets the name, place and child widgets; SetMark later
 * refits the caption and hands the condition to the lights. The tooltip and the lights'
 * descriptions share AgeDescription, which composes its text anew from the stored mark, write time
 * and account at each call.
 */
#include "window/qt/pair_group_box.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolTip>
#include <chrono>

#include "window/layout.h"
#include "window/light_name.h"
#include "window/qt/qt_colour.h"
#include "window/qt/qt_text.h"
#include "window/qt/twips.h"
#include "window/text_fit.h"

namespace kestrova::qt {

Qt::Alignment LabelAlignment(layout::Alignment alignment) {
  const Qt::Alignment horizontal =
      alignment == layout::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
  return horizontal | Qt::AlignVCenter;
}

void SetUpLabel(const layout::LabelRow& row, QLabel& label) {
  label.setText(ToQString(row.text));
  label.setObjectName(ToQString(row.name));
  label.setGeometry(ToDips(row.box));
  label.setAlignment(LabelAlignment(row.alignment));
  label.setAutoFillBackground(false);
  label.setAttribute(Qt::WA_TranslucentBackground);
}

QLabel* MakeLabel(const layout::LabelRow& row, QWidget* parent) {
  auto* label = new QLabel(parent);
  SetUpLabel(row, *label);
  return label;
}

PairGroupBox::PairGroupBox(const layout::PairGroupRow& row, QWidget* parent)
    : QGroupBox(ToQString(PairName(row.pair)), parent), pair_(row.pair) {
  setObjectName(ToQString(row.name));
  setGeometry(ToDips(row.box));
  for (std::size_t index = 0; index < lights_.size(); ++index) {
    const layout::LabelRow& letter = row.letters[index];
    // Each light gets a callback instead of a text: the mark and the write time arrive after
    // construction, so the description has to be composed when it is asked for.
    lights_[index] = new LightWidget(
        row.lights[index], PairName(row.pair), letter.text, [this] { return AgeDescription(); },
        this);
    lights_[index]->setObjectName(
        QStringLiteral("%1(%2)").arg(ToQString(row.lightName)).arg(index));
  }
  // Created after the lights, so each letter lies over its light.
  for (const layout::LabelRow& letter : row.letters) {
    QLabel* label = MakeLabel(letter, this);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(layout::kColours.letter));
    label->setPalette(palette);
  }
}

void PairGroupBox::SetMark(const PairMark& mark) {
  if (mark == mark_) return;
  mark_ = mark;
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  // The caption keeps the inset that the style gives it at the left at the right too.
  const int inset =
      style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this).left();
  // The same point size is given as both limits, so the caption can only be cut, not shrunk, and
  // the measuring function can ignore its size argument. A box 120 wide with an inset of 9 leaves
  // 102 for the text.
  const QFont& captionFont = font();
  const layout::FittedText caption = layout::FitText(
      MarkedCaption(PairName(pair_), mark_), width() - 2 * inset, captionFont.pointSize(),
      captionFont.pointSize(), [&captionFont](std::string_view text, int) {
        return QFontMetrics(captionFont).horizontalAdvance(ToQString(text));
      });
  setTitle(ToQString(caption.text));
  for (LightWidget* light : lights_) light->SetCondition(mark_.condition);
}

QString PairGroupBox::AgeDescription() const {
  return QString::fromStdString(layout::DescribePair(pair_, mark_, written_, account_));
}

bool PairGroupBox::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QGroupBox::event(event);
  const QString age = AgeDescription();
  if (age.isEmpty()) {
    // Qt offers an ignored tooltip event to the parent widget next, so a box with nothing to tell
    // does not hide a tooltip further up.
    event->ignore();
  } else {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), age, this);
    event->accept();
  }
  return true;
}

}  // namespace kestrova::qt
