// The window as painted: light-yellow lights drawn as anti-aliased circles and a rounded
// square, letters showing their light around them.
#include <gtest/gtest.h>

#include <QSet>

#include "window_probe.h"

namespace kestrova::qt {
namespace {

using testing::AccessibleName;
using testing::ToQColor;
using testing::WindowProbe;

// The order of the members matters: the snapshot needs the probe, and the probe needs the window.
// The picture is taken before the test body runs, so it shows the window as created and not what a
// test changes later.
class LookTest : public ::testing::Test {
 protected:
  MonitorWindow window;
  WindowProbe probe{window};
  QImage snapshot = probe.Snapshot();

  // The point is given in the light's own coordinates and mapped to the window's, in which the
  // snapshot is read.
  QColor AtLight(PairCode pair, int index, QPoint pointInLight) const {
    return snapshot.pixelColor(probe.Light(pair, index).mapTo(&window, pointInLight));
  }
  // Pixel (1, 1) lies clear of every control: the profit label starts at (104, 8) and the groups
  // at y = 24.
  QColor Background() const { return snapshot.pixelColor(1, 1); }
};

TEST_F(LookTest, EveryLightStartsLightYellowAndIsNamedSo) {
  const QStringList letters{"M", "A", "V5", "V3", "T"};
  for (const PairRow& pair : kPairs) {
    for (int index = 0; index < static_cast<int>(kLightsPerPair); ++index) {
      SCOPED_TRACE(std::string(pair.name) + " light " + std::to_string(index));
      EXPECT_EQ(probe.FillColour(snapshot, pair.code, index), QColor(255, 255, 192));
      EXPECT_EQ(probe.Light(pair.code, index).Colour(), kLightYellow);
      EXPECT_EQ(AccessibleName(probe.Light(pair.code, index)),
                QStringLiteral("%1 %2: light-yellow").arg(ToQString(pair.name), letters[index]));
    }
  }
}

// Each light is a 25-pixel shape centred in its box: a circle leaves the corners of its square
// bare, the rounded square fills them all but the last few pixels.
TEST_F(LookTest, LightsAreCirclesAndARoundedSquareCentredInTheirBoxes) {
  const QColor fill = ToQColor(kLightYellow);
  for (const PairRow& row : kPairs) {
    const PairCode pair = row.code;
    for (int index = 0; index < static_cast<int>(kLightsPerPair); ++index) {
      SCOPED_TRACE(std::string(PairName(pair)) + " light " + std::to_string(index));
      const LightWidget& light = probe.Light(pair, index);
      // A box 33 wide gives 4, so the shape covers columns 4 to 28 with its centre at 16; a box 25
      // wide gives 0.
      const int left = (light.width() - 25) / 2;  // the shape's square in the box
      const QPoint centre(left + 12, 12);
      const QPoint cornerOfCircle(left + 2, 2);
      const QPoint cornerOfSquare(left + 3, 3);
      const QPoint outsideSquare(left - 1, 12);

      // Nine pixels above the centre is row 3, inside the shape but above the letter, whose box
      // starts 6 rows down, so no ink can be hit.
      EXPECT_EQ(AtLight(pair, index, centre + QPoint(0, -9)), fill);
      // With left at 0 the point would fall outside the light's own box, so only the wider boxes
      // are tested.
      if (left > 0) {
        EXPECT_EQ(AtLight(pair, index, outsideSquare), Background());
      }
      if (index < 4) {
        // The middle of pixel (2, 2) is about 14 pixels from the circle's centre, beyond its
        // radius of 12.5.
        EXPECT_EQ(AtLight(pair, index, cornerOfCircle), Background());
      } else {
        // The corner radius is 75 twips, 5 pixels, so the fill already reaches (3, 3) while the
        // outermost corner pixel stays bare.
        EXPECT_EQ(AtLight(pair, index, cornerOfSquare), fill);
        EXPECT_EQ(AtLight(pair, index, QPoint(left, 0)), Background());
      }
    }
  }
}

// Drawn without anti-aliasing, every pixel of a light outside its letter would be background,
// outline or fill.
TEST_F(LookTest, LightEdgesAreAntiAliased) {
  const QSet<QRgb> pure{Background().rgb(), ToQColor(layout::kLook.lightOutline).rgb(),
                        ToQColor(kLightYellow).rgb()};
  // One light of each shape: 0 is a circle, 4 the rounded square.
  for (int index : {0, 4}) {
    const LightWidget& light = probe.Light(PairCode::EUR, index);
    const QRect letter = probe.Letter(PairCode::EUR, index).geometry();
    int blended = 0;
    for (int y = 0; y < light.height(); ++y) {
      for (int x = 0; x < light.width(); ++x) {
        // Text may have blended edges of its own, which would count as the light's. Both the
        // letter's box and the mapped point are in the group's coordinates.
        if (letter.contains(light.mapToParent(QPoint(x, y)))) continue;
        if (!pure.contains(AtLight(PairCode::EUR, index, {x, y}).rgb())) ++blended;
      }
    }
    EXPECT_GT(blended, 20) << light.objectName().toStdString();
  }
}

TEST_F(LookTest, LettersAreDrawnOverTheirLightsWhichShowAroundThem) {
  for (const PairRow& row : kPairs) {
    const PairCode pair = row.code;
    for (int index = 0; index < static_cast<int>(kLightsPerPair); ++index) {
      const QLabel& letter = probe.Letter(pair, index);
      const QRect box(letter.mapTo(&window, QPoint(0, 0)), letter.size());
      int fillPixels = 0;
      int inkPixels = 0;
      // QRect's bottom() and right() are the last row and column inside the box, hence <=.
      for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
          const QColor colour = snapshot.pixelColor(x, y);
          if (colour == QColor(255, 255, 192)) ++fillPixels;
          // Lightness runs from 0 to 255 and light yellow is above 220, so only dark glyph pixels
          // count.
          if (colour.lightness() < 100) ++inkPixels;
        }
      }
      // For a letter box of 9 by 13, more than 39 of its 117 pixels must show the fill; an opaque
      // label background would leave none.
      EXPECT_GT(fillPixels, box.width() * box.height() / 3) << letter.text().toStdString();
      EXPECT_GT(inkPixels, 3) << letter.text().toStdString();
    }
  }
}

}  // namespace
}  // namespace kestrova::qt
