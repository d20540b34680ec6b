#pragma once

#include <QGroupBox>
#include <array>
#include <optional>
#include <string>

#include "core/light_colour.h"
#include "core/monitor_view.h"
#include "core/write_time.h"
#include "window/layout.h"
#include "window/qt/light_widget.h"

class QLabel;

namespace kestrova::qt {

// The group box of one pair: its five lights, each with its letter drawn over it. Once the
// last-write time of the pair's status file is known, the group's tooltip tells its age. A pair
// marked stale or faulty has its caption say so, cut short to fit the box, and its lights
// hatched; its tooltip and its lights' descriptions tell the mark in full.
class PairGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  PairGroupBox(const layout::PairGroupRow& row, QWidget* parent);

  LightWidget& Light(int index) { return *lights_.at(static_cast<std::size_t>(index)); }

  void SetWriteTime(WriteTime written) { written_ = written; }
  void SetMark(const PairMark& mark);
  // The account of a monitor started with a FOLDER, named in the tooltip.
  void SetAccount(const std::string& account) { account_ = account; }
  // Such as "StatusEURUSD.csv written 14:02:11, 3 min ago", as of now, after the mark where the
  // pair is not live (DescribeMarked); empty before anything is known.
  QString AgeDescription() const;

 protected:
  bool event(QEvent* event) override;

 private:
  PairCode pair_;
  std::array<LightWidget*, kLightsPerPair> lights_{};
  std::optional<WriteTime> written_;
  PairMark mark_{PairCondition::Waiting, {}, {}};
  std::string account_;
};

// Qt's alignment flags for a label of the layout.
Qt::Alignment LabelAlignment(layout::Alignment alignment);

// Gives `label` the layout row's name, box, text and alignment, on a transparent background.
void SetUpLabel(const layout::LabelRow& row, QLabel& label);

// A label of the layout, set up by SetUpLabel.
QLabel* MakeLabel(const layout::LabelRow& row, QWidget* parent);

}  // namespace kestrova::qt
