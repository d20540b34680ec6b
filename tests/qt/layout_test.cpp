// The window's controls against the layout tables: names, boxes, texts and alignment, and the
// few pixel figures that the twip boxes come to at 96 dots per inch.
#include <gtest/gtest.h>

#include <array>

#include "window_probe.h"

namespace kestrova::qt {
namespace {

using testing::WindowProbe;

// The window and its probe are made anew for each test, so no test sees what another changed. The
// probe is initialised from the window, so the window has to stay declared above it; members are
// also destroyed in reverse, which lets the probe go first.
class LayoutTest : public ::testing::Test {
 protected:
  MonitorWindow window;
  WindowProbe probe{window};
};

// The size is checked three times because a fixed window needs its minimum and maximum to equal
// its size: with all three at 350 by 82, there is no other size that a user or a window manager
// could drag it to.
TEST_F(LayoutTest, WindowIsAFixedStripWithItsCaptionInTheAboveBand) {
  EXPECT_EQ(window.objectName(), "frmMain");
  EXPECT_EQ(window.windowTitle(), "MT4 - Kestrova");
  EXPECT_EQ(window.size(), QSize(350, 82));
  EXPECT_EQ(window.minimumSize(), QSize(350, 82));
  EXPECT_EQ(window.maximumSize(), QSize(350, 82));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_TRUE(window.testAttribute(Qt::WA_AlwaysShowToolTips)) << "never active, yet tooltips";
  // An icon lists the sizes of the images it carries, so this tells which images were put in it,
  // not which sizes it could be scaled to.
  const QList<QSize> iconSizes = window.windowIcon().availableSizes();
  for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(48, 48)}) {
    EXPECT_TRUE(iconSizes.contains(size)) << "the icon has no " << size.width() << " pixel image";
  }
  EXPECT_FALSE(iconSizes.contains(QSize(256, 256))) << "a quarter megabyte that no bar shows";
}

TEST_F(LayoutTest, ProfitLabelHasItsBoxCentredTextAndClearBackground) {
  const QLabel& label = probe.ProfitLabel();
  EXPECT_EQ(label.parentWidget(), &window);
  // The figures are x, y, width and height in the window, so the label takes columns 104 to 228
  // and rows 8 to 20, ending above the group boxes, which start at row 24.
  EXPECT_EQ(label.geometry(), QRect(104, 8, 125, 13));
  EXPECT_EQ(label.text(), "Profit:  N/A");
  // The alignment value also carries vertical flags; the mask takes them out so that only the
  // horizontal one is compared.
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
  // The first box is 169 wide from column 8, so its last column is 8 + 169 - 1 = 176, the very
  // column where the second box starts. Their intersection is that single column.
  EXPECT_EQ(eur.geometry().intersected(gbp.geometry()).width(), 1);
}

// Each light and its letter as they come out at 96 dots per inch, in their group box.
struct LightAndLetter {
  // Both boxes are relative to the group box that holds the light and its letter, not to the
  // window.
  QRect light;
  const char* letter;
  QRect letterBox;
  Qt::Alignment alignment;
};
struct PairLights {
  PairCode pair;
  // The place in this array is the light's index, the number the probe is asked with, so the order
  // of the rows below matters.
  std::array<LightAndLetter, kLightsPerPair> lights;
};
// The two pairs differ in places yet keep the same centres: the first light is 25 wide from 8 in
// one and 33 wide from 4 in the other, and both have their centre at 20.5. The last letter has
// another width and alignment in each pair, so neither pair's row can stand for the other's.
const PairLights kExpectedLights[] = {
    {PairCode::EUR,
     {{{QRect(8, 16, 25, 25), "M", QRect(16, 22, 9, 13), Qt::AlignLeft},
       {QRect(40, 16, 25, 25), "A", QRect(49, 22, 7, 13), Qt::AlignLeft},
       {QRect(64, 16, 33, 25), "V5", QRect(74, 22, 13, 13), Qt::AlignLeft},
       {QRect(96, 16, 33, 25), "V3", QRect(106, 22, 13, 13), Qt::AlignLeft},
       {QRect(128, 16, 33, 25), "T", QRect(141, 22, 7, 13), Qt::AlignLeft}}}},
    {PairCode::GBP,
     {{{QRect(4, 16, 33, 25), "M", QRect(16, 22, 9, 13), Qt::AlignLeft},
       {QRect(32, 16, 33, 25), "A", QRect(45, 22, 7, 13), Qt::AlignLeft},
       {QRect(64, 16, 33, 25), "V5", QRect(74, 22, 13, 13), Qt::AlignLeft},
       {QRect(96, 16, 33, 25), "V3", QRect(106, 22, 13, 13), Qt::AlignLeft},
       {QRect(128, 16, 33, 25), "T", QRect(140, 22, 9, 13), Qt::AlignHCenter}}}},
};

TEST_F(LayoutTest, EveryLightAndLetterSitsInItsGroupAtItsPixels) {
  for (const PairLights& pair : kExpectedLights) {
    for (int index = 0; index < static_cast<int>(kLightsPerPair); ++index) {
      const LightAndLetter& expected = pair.lights[static_cast<std::size_t>(index)];
      // Every failure in the loop body carries this pair and letter, without which ten lights
      // would report alike.
      SCOPED_TRACE(std::string(PairName(pair.pair)) + " " + expected.letter);
      const LightWidget& light = probe.Light(pair.pair, index);
      const QLabel& letter = probe.Letter(pair.pair, index);

      EXPECT_EQ(light.parentWidget(), &probe.Group(pair.pair));
      EXPECT_EQ(light.geometry(), expected.light);
      EXPECT_EQ(letter.parentWidget(), &probe.Group(pair.pair));
      EXPECT_EQ(letter.geometry(), expected.letterBox);
      EXPECT_EQ(letter.text(), expected.letter);
      EXPECT_EQ(letter.alignment() & Qt::AlignHorizontal_Mask, expected.alignment);
      EXPECT_FALSE(letter.autoFillBackground());
      // Letters are centred on their lights, both ways, to the half pixel.
      EXPECT_EQ(2 * letter.x() + letter.width(), 2 * light.x() + light.width());
      // Doubling the position keeps the sum whole where a centre falls between pixels: a letter at
      // 22 with height 13 gives 57, and so does its light at 16 with height 25, a centre of 28.5
      // for both.
      EXPECT_EQ(2 * letter.y() + letter.height(), 2 * light.y() + light.height());
    }
  }
}

// The poll timer's interval is checked where it starts, in monitor_view_test.cpp.
TEST_F(LayoutTest, OnlyTheOnTopTimerRunsFromCreation) {
  const QTimer& poll = probe.Timer(layout::kCheckStatusTimer);
  const QTimer& onTop = probe.Timer(layout::kOnTopTimer);
  // The poll waits for EnablePollTimer, which nothing calls here, whereas the other timer has to
  // run without any call after the window is made.
  EXPECT_FALSE(poll.isActive());
  EXPECT_EQ(onTop.interval(), 100);
  EXPECT_TRUE(onTop.isActive());
}

TEST_F(LayoutTest, TextsUseTheLayoutsPointSize) {
  EXPECT_EQ(probe.ProfitLabel().font().pointSize(), layout::kLook.letterPointSize);
  EXPECT_EQ(probe.Letter(PairCode::EUR, 2).font().pointSize(), layout::kLook.letterPointSize);
  EXPECT_EQ(probe.Group(PairCode::GBP).font().pointSize(), layout::kLook.letterPointSize);
}

}  // namespace
}  // namespace kestrova::qt
