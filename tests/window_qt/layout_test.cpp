// The window's controls against the layout tables: names, boxes, texts and alignment, and the
// few pixel figures that the twip boxes come to at 96 dots per inch.
#include <gtest/gtest.h>

#include "window/qt/pair_group_box.h"
#include "window/qt/twips.h"
#include "window_probe.h"

namespace kestrova::qt {
namespace {

using testing::WindowProbe;

// Members are built in the order they are declared, so the window exists before the probe takes
// its reference to it. GoogleTest makes a new fixture for each test, so no test sees another's
// changes.
class LayoutTest : public ::testing::Test {
 protected:
  MonitorWindow window;
  WindowProbe probe{window};
};

TEST_F(LayoutTest, WindowIsAFixedStripWithItsCaptionInTheAboveBand) {
  EXPECT_EQ(window.objectName(), "frmMain");
  EXPECT_EQ(window.windowTitle(), "MT4 - Kestrova");
  // The table's 5250 by 1230 twips come to 350 by 82 at 15 twips a pixel. With minimum and maximum
  // equal to the size, the window cannot be resized.
  EXPECT_EQ(window.size(), QSize(350, 82));
  EXPECT_EQ(window.minimumSize(), QSize(350, 82));
  EXPECT_EQ(window.maximumSize(), QSize(350, 82));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST_F(LayoutTest, ProfitLabelHasItsBoxCentredTextAndClearBackground) {
  const QLabel& label = probe.ProfitLabel();
  EXPECT_EQ(label.parentWidget(), &window);
  // From the table's twips: 1560 / 15 = 104, 120 / 15 = 8, 1875 / 15 = 125 and 195 / 15 = 13.
  EXPECT_EQ(label.geometry(), QRect(104, 8, 125, 13));
  EXPECT_EQ(label.text(), "Profit:  N/A");
  // The mask drops the vertical flags, so only the horizontal alignment is tested.
  EXPECT_EQ(label.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_FALSE(label.autoFillBackground());
}

TEST_F(LayoutTest, GroupBoxesOverlapByOnePixelAndCarryThePairNames) {
  const QGroupBox& eur = probe.Group(PairCode::EUR);
  const QGroupBox& gbp = probe.Group(PairCode::GBP);
  EXPECT_EQ(eur.parentWidget(), &window);
  EXPECT_EQ(gbp.parentWidget(), &window);
  EXPECT_EQ(eur.geometry(), QRect(8, 24, 169, 49));
  EXPECT_EQ(gbp.geometry(), QRect(176, 24, 169, 49));
  EXPECT_EQ(eur.title(), "EUR/USD");
  EXPECT_EQ(gbp.title(), "GBP/USD");
  // The left group covers columns 8 to 176 (8 + 169 - 1) and the right one starts at 176, so they
  // share that column.
  EXPECT_EQ(eur.geometry().intersected(gbp.geometry()).width(), 1);
}

TEST_F(LayoutTest, EveryLightAndLetterSitsInItsGroupAtItsBox) {
  // Expected values come from the table itself, so this loop proves that the widgets follow it;
  // the literal figures in the other tests are what pin the table.
  for (const layout::PairGroupSpec& group : layout::kPairGroups) {
    for (int index = 0; index < 5; ++index) {
      SCOPED_TRACE(std::string(group.name) + " light " + std::to_string(index));
      const auto slot = static_cast<std::size_t>(index);
      const LightWidget& light = probe.Light(group.pair, index);
      const QLabel& letter = probe.Letter(group.pair, index);
      const layout::LabelSpec& letterSpec = group.letters[slot];

      EXPECT_EQ(light.parentWidget(), &probe.Group(group.pair));
      EXPECT_EQ(light.geometry(), ToDips(group.lights[slot].box));
      // Letter and light are siblings in the group, so their coordinates can be compared directly
      // below.
      EXPECT_EQ(letter.parentWidget(), &probe.Group(group.pair));
      EXPECT_EQ(letter.geometry(), ToDips(letterSpec.box));
      EXPECT_EQ(letter.text(), ToQString(letterSpec.text));
      EXPECT_EQ(letter.alignment() & Qt::AlignHorizontal_Mask,
                LabelAlignment(letterSpec.alignment) & Qt::AlignHorizontal_Mask);
      EXPECT_FALSE(letter.autoFillBackground());
      // Letters are centred on their lights, both ways, to the half pixel.
      EXPECT_EQ(2 * letter.x() + letter.width(), 2 * light.x() + light.width());
      // Twice the centre is compared, to stay in whole numbers: a light at 16, 25 high, gives 57,
      // and so does its letter at 22, 13 high.
      EXPECT_EQ(2 * letter.y() + letter.height(), 2 * light.y() + light.height());
    }
  }
}

TEST_F(LayoutTest, LettersReadMAV5V3TAndOnlyTheLastGbpLetterIsCentred) {
  const QStringList expected{"M", "A", "V5", "V3", "T"};
  for (PairCode pair : kPairs) {
    for (int index = 0; index < 5; ++index) {
      const QLabel& letter = probe.Letter(pair, index);
      EXPECT_EQ(letter.text(), expected[index]);
      const bool centred = pair == PairCode::GBP && index == 4;
      EXPECT_EQ(letter.alignment() & Qt::AlignHorizontal_Mask,
                centred ? Qt::AlignHCenter : Qt::AlignLeft)
          << letter.objectName().toStdString();
    }
  }
  // One box from each end of the row as plain numbers: 2100 / 15 = 140 for the letter, 60 / 15 = 4
  // for the light.
  EXPECT_EQ(probe.Letter(PairCode::GBP, 4).geometry(), QRect(140, 22, 9, 13));
  EXPECT_EQ(probe.Light(PairCode::GBP, 0).geometry(), QRect(4, 16, 33, 25));
}

TEST_F(LayoutTest, TimersHaveTheirIntervalsAndOnlyTheOnTopTimerRunsFromCreation) {
  const QTimer& poll = probe.Timer(layout::kCheckStatusTimer);
  const QTimer& onTop = probe.Timer(layout::kOnTopTimer);
  // Written out rather than taken from kPollInterval, so that a change to the constant fails here.
  EXPECT_EQ(poll.interval(), 10000);
  EXPECT_FALSE(poll.isActive());
  EXPECT_EQ(onTop.interval(), 100);
  EXPECT_TRUE(onTop.isActive());
}

TEST_F(LayoutTest, TextsUseTheLayoutsPointSize) {
  // One control of each kind that carries text: the profit label, a letter and a group caption.
  EXPECT_EQ(probe.ProfitLabel().font().pointSize(), layout::kLook.letterPointSize);
  EXPECT_EQ(probe.Letter(PairCode::EUR, 2).font().pointSize(), layout::kLook.letterPointSize);
  EXPECT_EQ(probe.Group(PairCode::GBP).font().pointSize(), layout::kLook.letterPointSize);
}

}  // namespace
}  // namespace kestrova::qt
