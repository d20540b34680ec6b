// The view operations that the monitor cycle drives, as the window carries them out, and what
// they tell assistive technology.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <chrono>
#include <string_view>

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

// The age as DescribeWriteTime tells it, at some moment between `from` and now.
bool IsAgeFrom(const QString& shown, std::string_view fileName, WriteTime written, WriteTime from) {
  // The age goes on growing between the call that set it and this check, so its wording may have
  // moved on by then. Both ends of that span are tried, and the text may match either.
  const WriteTime now = std::chrono::system_clock::now();
  return shown == QString::fromStdString(DescribeWriteTime(fileName, written, from)) ||
         shown == QString::fromStdString(DescribeWriteTime(fileName, written, now));
}

TEST_F(MonitorViewTest, AKnownWriteTimeIsToldByTheGroupsTooltipAndItsLightsDescriptions) {
  // The window counts as visible to Qt, as hovering needs, but is not put on the display.
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();
  // Taken before the write time is set, for the comparison that ends the test.
  const QImage before = probe.Snapshot();
  EXPECT_EQ(ToolTipOver(probe.Group(PairCode::EUR)), "") << "no tooltip before a write time";
  EXPECT_EQ(AccessibleDescription(probe.Light(PairCode::EUR, 0)), "");

  const WriteTime written = std::chrono::system_clock::now() - std::chrono::minutes(3);
  // Read before the write time is handed over, so no age the window works out can be younger than
  // this moment gives.
  const WriteTime from = std::chrono::system_clock::now();
  view.SetWriteTime(PairCode::EUR, written);

  // The group box and one of its lights are both hovered over, since the pointer may rest on
  // either. The casts give the two different widget types one common type for the list.
  for (QWidget* over : {static_cast<QWidget*>(&probe.Group(PairCode::EUR)),
                        static_cast<QWidget*>(&probe.Light(PairCode::EUR, 2))}) {
    const QString tip = ToolTipOver(*over);
    EXPECT_TRUE(IsAgeFrom(tip, "StatusEURUSD.csv", written, from)) << tip.toStdString();
  }
  for (int index = 0; index < static_cast<int>(kLightsPerPair); ++index) {
    const QString description = AccessibleDescription(probe.Light(PairCode::EUR, index));
    EXPECT_TRUE(IsAgeFrom(description, "StatusEURUSD.csv", written, from))
        << description.toStdString();
    // Checked beside each light of the first pair, so a description given to both pairs would be
    // caught at the same index.
    EXPECT_EQ(AccessibleDescription(probe.Light(PairCode::GBP, index)), "");
  }
  EXPECT_EQ(ToolTipOver(probe.Group(PairCode::GBP)), "") << "the other pair's is not known";
  EXPECT_EQ(probe.Snapshot(), before) << "nothing visible changes";
}

}  // namespace
}  // namespace kestrova::qt
