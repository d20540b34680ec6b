// The view operations that the monitor cycle drives, as the window carries them out, and what
// they tell assistive technology.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>

#include "window_probe.h"

namespace kestrova::qt {
namespace {

using testing::AccessibleName;
using testing::ToQColor;
using testing::WindowProbe;

// The tests act through the MonitorView reference and check through the probe, both on the same
// window. The window is declared first because the other two members refer to it.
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
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // False lets the event go on to the widget, so counting does not stop it from painting.
    return false;
  }
};

TEST_F(MonitorViewTest, SetLightColourFillsOnlyThatLightAndNamesItsColour) {
  struct Case {
    PairCode pair;
    int index;
    LightColour colour;
    const char* accessibleName;
  };
  // The cases run in order on one window. The last turns the first light from red back to light
  // yellow, which shows that a colour can also be undone.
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
  EXPECT_EQ(probe.FillColour(snapshot, PairCode::EUR, 0), QColor(255, 255, 192));
  EXPECT_EQ(probe.FillColour(snapshot, PairCode::EUR, 2), QColor(0, 255, 0));
  EXPECT_EQ(probe.FillColour(snapshot, PairCode::GBP, 1), QColor(255, 0, 0));
  EXPECT_EQ(probe.FillColour(snapshot, PairCode::GBP, 4), QColor(0, 255, 0));
  // No case sets these lights, so a colour that spilled over to a neighbour would show here.
  for (int untouched : {1, 3, 4}) {
    EXPECT_EQ(probe.FillColour(snapshot, PairCode::EUR, untouched), ToQColor(kLightYellow));
  }
  EXPECT_EQ(probe.FillColour(snapshot, PairCode::GBP, 0), ToQColor(kLightYellow));
}

TEST_F(MonitorViewTest, SetProfitTextKeepsTheLabelsBoxAndExposesTheText) {
  const QRect box = probe.ProfitLabel().geometry();
  EXPECT_EQ(AccessibleName(probe.ProfitLabel()), "Profit:  N/A");

  view.SetProfitText("Profit: $1,234,567,890,123");
  EXPECT_EQ(probe.ProfitLabel().text(), "Profit: $1,234,567,890,123");
  // A long amount must not resize the label, which would upset the fixed layout.
  EXPECT_EQ(probe.ProfitLabel().geometry(), box);
  EXPECT_EQ(AccessibleName(probe.ProfitLabel()), "Profit: $1,234,567,890,123");
}

TEST_F(MonitorViewTest, RepaintProfitPaintsTheLabelBeforeReturning) {
  // A hidden widget gets no paint events. Showing the window and handling its first paints before
  // the counter is installed lets the count start from a settled window.
  window.show();
  QCoreApplication::processEvents();
  PaintCounter counter;
  probe.ProfitLabel().installEventFilter(&counter);

  view.SetProfitText("Profit: ($35)");
  // Changing the text only schedules a paint, and no events are processed between here and
  // RepaintProfit, so the one paint counted below must come from that call.
  EXPECT_EQ(counter.paints, 0) << "setting the text alone waits for the next idle moment";
  view.RepaintProfit();
  EXPECT_EQ(counter.paints, 1);
}

TEST_F(MonitorViewTest, ProcessPendingEventsHandlesWhatIsWaiting) {
  bool handled = false;
  // A queued call waits in the event queue even on the same thread, so the flag stays false until
  // events are processed.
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
  // A tenth of the interval is left as slack for a slow run: with 10000 ms, more than 9000 must
  // remain.
  EXPECT_GT(poll.remainingTimeAsDuration(), kPollInterval * 9 / 10)
      << "the first tick comes one interval later";
}

}  // namespace
}  // namespace kestrova::qt
