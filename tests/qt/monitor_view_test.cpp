// The view operations that the monitor cycle drives, as the window carries them out, and what
// they tell assistive technology.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/write_time.h"

#include "window_probe.h"

namespace kestrova::qt {
namespace {

using testing::AccessibleName;
using testing::ToQColor;
using testing::WindowProbe;

// The tests act through the view reference, the interface that the cycle uses, and look at the
// result through the probe. Both refer to the window, so it has to be declared before them.
class MonitorViewTest : public ::testing::Test {
 protected:
  MonitorWindow window;
  WindowProbe probe{window};
  MonitorView& view = window;
};

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  // Returning false passes the event on, so the widget still paints as it would without the
  // counter.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The first light is set to red and later back to light-yellow, so the cases also show that the
// last colour set is the one that stays. Colour and name are read right after each call; the
// painted fills are read once, after all of them.
TEST_F(MonitorViewTest, SetLightColourFillsOnlyThatLightAndNamesItsColour) {
  struct Case {
    PairCode pair;
    int index;
    LightColour colour;
    const char* accessibleName;
  };
  const Case cases[] = {
      {PairCode::EUR, 0, kRed, "EUR/USD M: red"},
      {PairCode::EUR, 2, kGreen, "EUR/USD V5: green"},
      {PairCode::GBP, 1, kRed, "GBP/USD A: red"},
      {PairCode::GBP, 4, kGreen, "GBP/USD T: green"},
      {PairCode::EUR, 0, kLightYellow, "EUR/USD M: light-yellow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.accessibleName);
    view.SetLightColour(c.pair, c.index, c.colour);
    EXPECT_EQ(probe.Light(c.pair, c.index).Colour(), c.colour);
    EXPECT_EQ(AccessibleName(probe.Light(c.pair, c.index)), c.accessibleName);
  }

  const QImage snapshot = probe.Snapshot();
  EXPECT_EQ(probe.FillColour(snapshot, PairCode::EUR, 0), ToQColor(kLightYellow));
  EXPECT_EQ(probe.FillColour(snapshot, PairCode::EUR, 2), ToQColor(kGreen));
  EXPECT_EQ(probe.FillColour(snapshot, PairCode::GBP, 1), ToQColor(kRed));
  EXPECT_EQ(probe.FillColour(snapshot, PairCode::GBP, 4), ToQColor(kGreen));
  // These lights of the same pair were never set, so a fill that spread to a neighbour would show
  // here.
  for (int untouched : {1, 3, 4}) {
    EXPECT_EQ(probe.FillColour(snapshot, PairCode::EUR, untouched), ToQColor(kLightYellow));
  }
  EXPECT_EQ(probe.FillColour(snapshot, PairCode::GBP, 0), ToQColor(kLightYellow));
}

// The text set here is far longer than the first one, which would make a label that sizes itself
// to its text grow; the box read beforehand has to be the same afterwards.
TEST_F(MonitorViewTest, SetProfitTextKeepsTheLabelsBoxAndExposesTheText) {
  const QRect box = probe.ProfitLabel().geometry();
  EXPECT_EQ(AccessibleName(probe.ProfitLabel()), "Profit:  N/A");

  view.SetProfitText("Profit: $1,234,567,890,123");
  EXPECT_EQ(probe.ProfitLabel().text(), "Profit: $1,234,567,890,123");
  EXPECT_EQ(probe.ProfitLabel().geometry(), box);
  EXPECT_EQ(AccessibleName(probe.ProfitLabel()), "Profit: $1,234,567,890,123");
}

TEST_F(MonitorViewTest, SetPairProfitsToldByTheProfitLinesTooltipAndDescription) {
  view.SetPairProfits({250.75, -35.2}, ",");
  const QString told = "EUR/USD $251, GBP/USD ($35); the line shows the lower";
  EXPECT_EQ(probe.ProfitLabel().toolTip(), told);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&probe.ProfitLabel());
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Description), told);
}

TEST_F(MonitorViewTest, RepaintProfitPaintsTheLabelBeforeReturning) {
  window.show();
  // Showing the window brings paints of its own. They are dealt with before the counter is
  // installed, or they would be counted with the one under test.
  QCoreApplication::processEvents();
  PaintCounter counter;
  probe.ProfitLabel().installEventFilter(&counter);

  view.SetProfitText("Profit: ($35)");
  EXPECT_EQ(counter.paints, 0) << "setting the text alone waits for the next idle moment";
  // The count is read with no event processing in between, so the paint has to happen inside this
  // call and cannot be one that was merely scheduled.
  view.RepaintProfit();
  EXPECT_EQ(counter.paints, 1);
}

TEST_F(MonitorViewTest, ProcessPendingEventsHandlesWhatIsWaiting) {
  bool handled = false;
  // A queued call is posted as an event even within one thread, so the flag stays false until
  // something processes events. That makes it a witness for the view's own call below.
  QMetaObject::invokeMethod(
      &window, [&handled] { handled = true; }, Qt::QueuedConnection);
  EXPECT_FALSE(handled);
  view.ProcessPendingEvents();
  EXPECT_TRUE(handled);
}

TEST_F(MonitorViewTest, EnablePollTimerStartsThePollAtTheCyclesInterval) {
  QTimer& poll = probe.Timer(layout::kCheckStatusTimer);
  view.EnablePollTimer();
  EXPECT_TRUE(poll.isActive());
  EXPECT_EQ(poll.intervalAsDuration(), kPollInterval);
  // A little time passes between the start and this reading, so a tenth of the interval is allowed
  // for it. A timer that had been running for longer, or was set to fire at once, would have less
  // left.
  EXPECT_GT(poll.remainingTimeAsDuration(), kPollInterval * 9 / 10)
      << "the first tick comes one interval later";
}

// The tooltip over a group box or a light, as the application asks for it on hover; empty
// when none is shown. (A tooltip already up stays a while, so a stand-in text shows whether the
// hover put up another.)
QString ToolTipOver(QWidget& widget) {
  const QPoint globalPos = widget.mapToGlobal(QPoint(2, 2));
  const QString standIn = QStringLiteral("no tooltip");
  QToolTip::showText(globalPos, standIn, &widget);
  QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), globalPos);
  // The event is sent, not posted, so the widget has answered by the time the tooltip's text is
  // read on the next line.
  QApplication::sendEvent(&widget, &hover);
  const QString shown = QToolTip::text();
  QToolTip::hideText();
  return shown == standIn ? QString() : shown;
}

QString AccessibleDescription(QObject& object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&object);
  // An object without an accessible interface gives the same empty text as one without a
  // description.
  return accessible == nullptr ? QString() : accessible->text(QAccessible::Description);
}

constexpr const char* kWaiting = "waiting for the first reading";

// The age as DescribeWriteTime tells it, at some moment between `from` and now, after `lead`.
bool IsAgeFrom(const QString& shown, std::string_view fileName, WriteTime written, WriteTime from,
               const std::string& lead = "") {
  const WriteTime now = std::chrono::system_clock::now();
  return shown == QString::fromStdString(lead + DescribeWriteTime(fileName, written, from)) ||
         shown == QString::fromStdString(lead + DescribeWriteTime(fileName, written, now));
}

// Until the first poll marks a pair, its tooltip and its lights' descriptions say it waits for
// the first reading, with the write time once known; then the write time alone.
TEST_F(MonitorViewTest, AKnownWriteTimeIsToldByTheGroupsTooltipAndItsLightsDescriptions) {
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();
  const QImage before = probe.Snapshot();
  EXPECT_EQ(ToolTipOver(probe.Group(PairCode::EUR)), kWaiting);
  EXPECT_EQ(AccessibleDescription(probe.Light(PairCode::EUR, 0)), kWaiting);

  const WriteTime written = std::chrono::system_clock::now() - std::chrono::minutes(3);
  const WriteTime from = std::chrono::system_clock::now();
  view.SetWriteTime(PairCode::EUR, written);
  for (const std::string& lead : {std::string(kWaiting) + "; ", std::string()}) {
    for (QWidget* over : {static_cast<QWidget*>(&probe.Group(PairCode::EUR)),
                          static_cast<QWidget*>(&probe.Light(PairCode::EUR, 2))}) {
      const QString tip = ToolTipOver(*over);
      EXPECT_TRUE(IsAgeFrom(tip, "StatusEURUSD.csv", written, from, lead)) << tip.toStdString();
    }
    for (int index = 0; index < static_cast<int>(kLightsPerPair); ++index) {
      const QString description = AccessibleDescription(probe.Light(PairCode::EUR, index));
      EXPECT_TRUE(IsAgeFrom(description, "StatusEURUSD.csv", written, from, lead))
          << description.toStdString();
      EXPECT_EQ(AccessibleDescription(probe.Light(PairCode::GBP, index)), kWaiting);
    }
    EXPECT_EQ(ToolTipOver(probe.Group(PairCode::GBP)), kWaiting) << "its write time is not known";
    view.SetPairMark(PairCode::EUR, {});  // the first poll
  }
  EXPECT_EQ(probe.Snapshot(), before) << "nothing visible changes";
}

// The pixels of a light's shape, clear of its letter: the top third of its box.
std::vector<QColor> LightTop(const QImage& snapshot, WindowProbe& probe, PairCode pair, int index,
                             MonitorWindow& window) {
  const LightWidget& light = probe.Light(pair, index);
  std::vector<QColor> colours;
  const int side = std::min(light.width(), light.height());
  for (int y = light.height() / 2 - side / 2 + 3; y < light.height() / 2 - side / 6; ++y) {
    for (int x = light.width() / 2 - side / 6; x <= light.width() / 2 + side / 6; ++x) {
      colours.push_back(snapshot.pixelColor(light.mapTo(&window, QPoint(x, y))));
    }
  }
  return colours;
}

// A stale pair's caption tells its age, and a faulty one's says so, fitted to the group box; its
// lights are hatched, most of each still in its colour, and its tooltip and its lights'
// descriptions tell the mark. Marked live again, the pair looks exactly as before.
TEST_F(MonitorViewTest, AMarkedPairShowsItsMarkAndLiveLooksAsBefore) {
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();
  for (int index = 0; index < static_cast<int>(kLightsPerPair); ++index) {
    view.SetLightColour(PairCode::GBP, index, kGreen);
  }
  const QImage live = probe.Snapshot();
  view.SetPairMark(PairCode::GBP, {});
  EXPECT_EQ(probe.Snapshot(), live) << "a live mark changes nothing";

  view.SetPairMark(PairCode::GBP, {PairCondition::Stale, std::chrono::minutes(3), {}});
  EXPECT_EQ(probe.Group(PairCode::GBP).title(), QString::fromUtf8("GBP/USD \u00b7 3 min old"));
  EXPECT_EQ(probe.Group(PairCode::EUR).title(), "EUR/USD");
  EXPECT_EQ(ToolTipOver(probe.Group(PairCode::GBP)), "stale, 3 min old");
  const QImage stale = probe.Snapshot();
  for (int index = 0; index < static_cast<int>(kLightsPerPair); ++index) {
    EXPECT_EQ(AccessibleDescription(probe.Light(PairCode::GBP, index)), "stale, 3 min old");
    EXPECT_EQ(AccessibleDescription(probe.Light(PairCode::EUR, index)), kWaiting);
    int green = 0;
    int dark = 0;
    const std::vector<QColor> top = LightTop(stale, probe, PairCode::GBP, index, window);
    for (const QColor& colour : top) {
      green += colour == ToQColor(kGreen);
      dark += colour.lightness() < 64;
    }
    EXPECT_GT(green * 2, static_cast<int>(top.size())) << "the hue stays, light " << index;
    EXPECT_GT(dark * 10, static_cast<int>(top.size())) << "the hatch shows, light " << index;
    for (const QColor& colour : LightTop(live, probe, PairCode::GBP, index, window)) {
      EXPECT_EQ(colour, ToQColor(kGreen)) << "a live light is plain, light " << index;
    }
  }

  const std::string failure = "/data/StatusGBPUSD.csv: field 1 (M signal) is not a number: \"\"";
  view.SetPairMark(PairCode::GBP, {PairCondition::Faulty, {}, failure});
  EXPECT_EQ(probe.Group(PairCode::GBP).title(), QString::fromUtf8("GBP/USD \u00b7 bad record"));
  EXPECT_EQ(AccessibleDescription(probe.Light(PairCode::GBP, 0)),
            QString::fromStdString("bad record: " + failure));
  EXPECT_NE(probe.Snapshot(), stale) << "faulty is drawn unlike stale";

  // An age too long for the box is cut short with an ellipsis, never past the box.
  view.SetPairMark(PairCode::GBP,
                   {PairCondition::Stale, std::chrono::seconds(86400LL * 99'999'999'999), {}});
  const QString cut = probe.Group(PairCode::GBP).title();
  EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
  EXPECT_LT(QFontMetrics(probe.Group(PairCode::GBP).font()).horizontalAdvance(cut),
            probe.Group(PairCode::GBP).width());

  view.SetPairMark(PairCode::GBP, {});
  EXPECT_EQ(probe.Snapshot(), live) << "live again looks as before";
}

}  // namespace
}  // namespace kestrova::qt
