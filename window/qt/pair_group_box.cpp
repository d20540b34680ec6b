#include "window/qt/pair_group_box.h"

#include <QLabel>
#include <QString>

#include "window/qt/qt_text.h"
#include "window/qt/twips.h"

namespace kestrova::qt {

Qt::Alignment LabelAlignment(layout::Alignment alignment) {
  const Qt::Alignment horizontal =
      alignment == layout::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
  return horizontal | Qt::AlignVCenter;
}

QLabel* MakeLabel(const layout::LabelSpec& spec, QWidget* parent) {
  auto* label = new QLabel(ToQString(spec.text), parent);
  label->setObjectName(ToQString(spec.name));
  label->setGeometry(ToDips(spec.box));
  label->setAlignment(LabelAlignment(spec.alignment));
  label->setAutoFillBackground(false);
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

PairGroupBox::PairGroupBox(const layout::PairGroupSpec& spec, QWidget* parent)
    : QGroupBox(ToQString(spec.caption), parent) {
  setObjectName(ToQString(spec.name));
  setGeometry(ToDips(spec.box));
  for (std::size_t index = 0; index < lights_.size(); ++index) {
    const layout::LabelSpec& letter = spec.letters[index];
    lights_[index] = new LightWidget(spec.lights[index], PairName(spec.pair), letter.text, this);
    lights_[index]->setObjectName(
        QStringLiteral("%1(%2)").arg(ToQString(spec.lightName)).arg(index));
  }
  // Created after the lights, so each letter lies over its light.
  for (const layout::LabelSpec& letter : spec.letters) MakeLabel(letter, this);
}

}  // namespace kestrova::qt
