// The window as painted: light-yellow lights drawn as anti-aliased circles and a rounded
// square, letters showing their light around them.
#include <gtest/gtest.h>

#include <QSet>

#include "window/qt/profit_label.h"
#include "window_probe.h"

namespace kestrova::qt {
namespace {

using testing::AccessibleName;
using testing::ToQColor;
using testing::WindowProbe;

class LookTest : public ::testing::Test {
 protected:
  MonitorWindow window;
  WindowProbe probe{window};
  QImage snapshot = probe.Snapshot();

  QColor AtLight(PairCode pair, int index, QPoint pointInLight) const {
    return snapshot.pixelColor(probe.Light(pair, index).mapTo(&window, pointInLight));
  }
  QColor Background() const { return snapshot.pixelColor(1, 1); }
};

TEST_F(LookTest, EveryLightStartsLightYellowAndIsNamedSo) {
  const QStringList letters{"M", "A", "V5", "V3", "T"};
  // The fixed look, spelt out: whatever the colour table holds, a light starts this yellow.
  const QColor fixedLightYellow(255, 255, 192);
  for (const PairRow& pair : kPairs) {
    for (int index = 0; index < static_cast<int>(kLightsPerPair); ++index) {
      SCOPED_TRACE(std::string(pair.name) + " light " + std::to_string(index));
      EXPECT_EQ(probe.FillColour(snapshot, pair.code, index), fixedLightYellow);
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
      const int left = (light.width() - 25) / 2;  // the shape's square in the box
      const QPoint centre(left + 12, 12);
      const QPoint cornerOfCircle(left + 2, 2);
      const QPoint cornerOfSquare(left + 3, 3);
      const QPoint outsideSquare(left - 1, 12);

      EXPECT_EQ(AtLight(pair, index, centre + QPoint(0, -9)), fill);
      if (left > 0) {
        EXPECT_EQ(AtLight(pair, index, outsideSquare), Background());
      }
      if (index < 4) {
        EXPECT_EQ(AtLight(pair, index, cornerOfCircle), Background());
      } else {
        EXPECT_EQ(AtLight(pair, index, cornerOfSquare), fill);
        EXPECT_EQ(AtLight(pair, index, QPoint(left, 0)), Background());
      }
    }
  }
}

// Drawn without anti-aliasing, every pixel of a light outside its letter would be background,
// outline or fill.
TEST_F(LookTest, LightEdgesAreAntiAliased) {
  const QSet<QRgb> pure{Background().rgb(), ToQColor(layout::kColours.lightOutline).rgb(),
                        ToQColor(kLightYellow).rgb()};
  for (int index : {0, 4}) {
    const LightWidget& light = probe.Light(PairCode::EUR, index);
    const QRect letter = probe.Letter(PairCode::EUR, index).geometry();
    int blended = 0;
    for (int y = 0; y < light.height(); ++y) {
      for (int x = 0; x < light.width(); ++x) {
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
      const QColor fill = ToQColor(kInitialLightColour);
      int fillPixels = 0;
      int inkPixels = 0;
      for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
          const QColor colour = snapshot.pixelColor(x, y);
          if (colour == fill) ++fillPixels;
          if (colour.lightness() < 100) ++inkPixels;
        }
      }
      EXPECT_GT(fillPixels, box.width() * box.height() / 3) << letter.text().toStdString();
      EXPECT_GT(inkPixels, 3) << letter.text().toStdString();
    }
  }
}

// The widest profit lines: each is drawn whole, smaller when it must be, or cut short with an
// ellipsis beyond the floor size; never cut at the box's edges, where no ink may reach.
TEST_F(LookTest, AProfitLineTooWideForItsBoxShrinksOrShowsAnEllipsisButIsNeverCut) {
  struct Case {
    const char* text;
    int pointSize;  // what it is drawn in; 0 for "smaller than the look's, not below the floor"
    bool cutShort;
  };
  const std::string manyDigits = "Profit: $1" + std::string(100, '0');
  const Case cases[] = {
      {"Profit:  N/A", layout::kLook.letterPointSize, false},
      {"Profit: ($12,345,678)", layout::kLook.letterPointSize, false},
      {"Profit: $1,000,000,000,000", 0, false},
      {"Profit: $1,000,000,000,000,000", layout::kLook.profitFloorPointSize, true},
      {"Profit: ($999,999,999,999,999)", layout::kLook.profitFloorPointSize, true},
      {manyDigits.c_str(), layout::kLook.profitFloorPointSize, true},
  };
  auto& label = dynamic_cast<ProfitLabel&>(probe.ProfitLabel());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    window.SetProfitText(c.text);
    const layout::FittedText drawn = label.Drawn();
    const QImage shot = probe.Snapshot().copy(label.geometry());

    if (c.pointSize != 0) {
      EXPECT_EQ(drawn.pointSize, c.pointSize);
    } else {
      EXPECT_LT(drawn.pointSize, layout::kLook.letterPointSize);
      EXPECT_GE(drawn.pointSize, layout::kLook.profitFloorPointSize);
    }
    if (c.cutShort) {
      const std::string kept = drawn.text.substr(0, drawn.text.size() - layout::kEllipsis.size());
      EXPECT_EQ(drawn.text.substr(kept.size()), layout::kEllipsis);
      EXPECT_EQ(std::string(c.text).substr(0, kept.size()), kept);
      EXPECT_GE(kept.size(), std::string_view("Profit: $1,0").size());
    } else {
      EXPECT_EQ(drawn.text, c.text);
    }
    EXPECT_EQ(label.text(), c.text) << "the label keeps the whole text";

    int ink = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        if (shot.pixelColor(x, y).lightness() >= 160) continue;
        ++ink;
        EXPECT_TRUE(x > 0 && x < shot.width() - 1) << "ink at the box's edge, column " << x;
      }
    }
    EXPECT_GT(ink, 20);
  }
}

}  // namespace
}  // namespace kestrova::qt
