// The window joined to the monitor cycle: start-up from the load event, poll ticks, and the
// failure policy's message, over status files held in memory.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/exit_status.h"
#include "core/monitor_cycle.h"
#include "fakes/fake_platform.h"
#include "fakes/pair_records.h"
#include "window/qt/message_box_failure_handler.h"
#include "window/qt/monitor_program.h"
#include "window_probe.h"

namespace kestrova::qt {
namespace {

using testing::ToQColor;
using testing::WindowProbe;

constexpr const char* kPathFile = "/opt/kestrova/Path.txt";
const std::string kEurFile = kestrova::testing::StatusPath(PairCode::EUR);
const std::string kGbpFile = kestrova::testing::StatusPath(PairCode::GBP);

// What the failure message showed, and the state of the window's timers while it was up.
struct ShownMessage {
  bool shown = false;
  QString caption;
  QString text;
  bool staysOnTop = false;
  bool ownedByWindow = false;
  bool pollRunning = true;
  bool onTopRunning = true;
};

class CycleJoinTest : public ::testing::Test {
 protected:
  kestrova::testing::FakePlatform platform;
  MonitorWindow window;
  WindowProbe probe{window};
  MessageBoxFailureHandler failureHandler{window};
  MonitorCycle cycle{platform, window, failureHandler};
  ShownMessage message;

  void SetUp() override {
    platform.systemClock = true;  // the retries wait on the window's real timer
    platform.Write(kPathFile, "/data/\r\n");
    kestrova::testing::WriteStatusFiles(platform, {"1,0,-1,1,120.4\r\n", "-1,1,1,1,-35.2\r\n"});
  }

  // Dismisses the next message box once it is up, noting what it showed.
  void DismissNextMessage() {
    auto* watch = new QTimer(&window);
    watch->setInterval(5);
    QObject::connect(watch, &QTimer::timeout, [this, watch] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      watch->stop();
      message = {true,
                 box->windowTitle(),
                 box->text(),
                 box->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                 box->parentWidget() == &window,
                 probe.Timer(layout::kCheckStatusTimer).isActive(),
                 probe.Timer(layout::kOnTopTimer).isActive()};
      box->button(QMessageBox::Ok)->click();
    });
    watch->start();
  }

  void PollTick() { emit probe.Timer(layout::kCheckStatusTimer).timeout({}); }
};

TEST_F(CycleJoinTest, LoadStartsThePollButLeavesTheInitialLook) {
  window.Load(cycle);

  EXPECT_TRUE(probe.Timer(layout::kCheckStatusTimer).isActive());
  for (const PairRow& pair : kPairs) EXPECT_TRUE(cycle.IsPairReady(pair.code)) << pair.name;
  EXPECT_TRUE(window.isVisible()) << "a start-up that finished shows the window";
  EXPECT_EQ(probe.ProfitLabel().text(), "Profit:  N/A");
  EXPECT_FALSE(failureHandler.HasEnded());
}

TEST_F(CycleJoinTest, EachPollTickRunsTheCycle) {
  window.Load(cycle);
  PollTick();

  EXPECT_EQ(probe.ProfitLabel().text(), "Profit: ($35)");
  const QImage snapshot = probe.Snapshot();
  const LightColour first[] = {kGreen, kLightYellow, kRed, kGreen, kRed};
  const LightColour others[] = {kRed, kGreen, kGreen, kGreen, kGreen};
  for (const PairRow& pair : kPairs) {
    const LightColour* lights = pair.code == kPairs.front().code ? first : others;
    for (int index = 0; index < 5; ++index) {
      EXPECT_EQ(probe.FillColour(snapshot, pair.code, index), ToQColor(lights[index]))
          << pair.name << ' ' << index;
    }
  }
}

TEST_F(CycleJoinTest, StartUpFailureShowsTheMessageStopsTheTimersAndEndsTheProgram) {
  platform.Remove(kEurFile);
  DismissNextMessage();
  window.Load(cycle);
  EXPECT_EQ(QApplication::exec(), kExitFailed);  // after the last try

  ASSERT_TRUE(message.shown);
  EXPECT_TRUE(failureHandler.HasEnded());
  EXPECT_EQ(message.caption, kFailureCaption);
  EXPECT_TRUE(message.text.startsWith(QString::fromStdString(kEurFile)))
      << message.text.toStdString();
  EXPECT_TRUE(message.text.endsWith("\n\nKestrova ends now.")) << message.text.toStdString();
  EXPECT_TRUE(message.staysOnTop);
  EXPECT_FALSE(message.pollRunning);
  EXPECT_FALSE(message.onTopRunning);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(CycleJoinTest, TickFailureStopsBothTimersBeforeTheMessageThenEndsTheEventLoop) {
  window.Load(cycle);
  window.show();
  platform.Write(kGbpFile, "x,1,1,1,5\r\n");

  DismissNextMessage();
  QTimer::singleShot(0, [this] { PollTick(); });
  EXPECT_EQ(QApplication::exec(), kExitFailed);

  ASSERT_TRUE(message.shown);
  EXPECT_TRUE(message.text.startsWith(QString::fromStdString(kGbpFile)))
      << message.text.toStdString();
  // A failure at a poll names the option that would have kept the monitor watching.
  // (The box breaks its lines between words.)
  EXPECT_TRUE(message.text.simplified().endsWith(
      "Kestrova ends now. Started with --keep-going, it marks the pair and keeps watching."))
      << message.text.toStdString();
  EXPECT_TRUE(message.staysOnTop);
  EXPECT_TRUE(message.ownedByWindow);
  EXPECT_FALSE(message.pollRunning);
  EXPECT_FALSE(message.onTopRunning);
  EXPECT_FALSE(probe.Timer(layout::kOnTopTimer).isActive());
}

// A field that would make the message lie (line separators that push the reason out of sight,
// a bidi override) is shown in the box with each such character as its code point.
TEST_F(CycleJoinTest, AFieldThatWouldMakeTheMessageLieIsShownEscaped) {
  window.Load(cycle);
  window.show();
  platform.Write(kGbpFile, "\"x\u2028\u2028All OK.\u2029\u202Eko\",1,1,1,5\r\n");

  DismissNextMessage();
  QTimer::singleShot(0, [this] { PollTick(); });
  EXPECT_EQ(QApplication::exec(), kExitFailed);

  ASSERT_TRUE(message.shown);
  // The box breaks its lines between words; the paragraph break before the last line stays.
  const QString unbroken =
      QString(message.text).replace(QRegularExpression(QStringLiteral("(?<!\n)\n(?!\n)")), " ");
  EXPECT_EQ(unbroken.toStdString(),
            std::string(kGbpFile) +
                ": field 1 (M signal) is not a number: \"x\\u2028\\u2028All OK.\\u2029\\u202Eko\""
                "\n\nKestrova ends now. Started with --keep-going, it marks the pair and keeps "
                "watching.");
}

// The event loop turns while a read waits to be tried again: the window is kept on top and
// painted, and it is first shown when the start-up's last read succeeds.
TEST_F(CycleJoinTest, AStartUpReadTriedAgainShowsTheWindowWhenItSucceeds) {
  platform.Write(kGbpFile, "");  // emptied by its writer just now
  window.Load(cycle);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(probe.Timer(layout::kCheckStatusTimer).isActive());

  int onTopTicks = 0;
  QObject::connect(&probe.Timer(layout::kOnTopTimer), &QTimer::timeout, [&] { ++onTopTicks; });
  QTimer::singleShot(kRetryPauses[0] + kRetryPauses[1] / 2,
                     [this] { platform.Write(kGbpFile, "-1,1,1,1,-35.2\r\n"); });
  QTimer::singleShot(kRetryPauses[0] + kRetryPauses[1] + std::chrono::milliseconds(200),
                     [] { QApplication::exit(0); });
  EXPECT_EQ(QApplication::exec(), 0);

  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(probe.Timer(layout::kCheckStatusTimer).isActive());
  EXPECT_TRUE(cycle.IsPairReady(PairCode::GBP));
  EXPECT_GT(onTopTicks, 0);
  EXPECT_FALSE(failureHandler.HasEnded());
}

// A fault before the event loop, such as frmMain's when Qt offers no "Windows" widget style, as
// the program's main routes it: the failure message, then a failure status. (The main itself
// is tested end to end with an injected fault in tests/qt/e2e/startup_fault.sh.)
TEST(StartUpFault, ShowsTheFailureMessageAndEndsWithAFailureStatus) {
  ShownMessage message;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    watch.stop();
    message.shown = true;
    message.caption = box->windowTitle();
    message.text = box->text();
    message.staysOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    box->button(QMessageBox::Ok)->click();
  });
  watch.start();

  const int status = RunReportingFaults([]() -> int {
    MonitorWindow frmMain;
    throw std::runtime_error("Qt offers no \"Windows\" widget style");
  });

  EXPECT_EQ(status, kExitFailed);
  ASSERT_TRUE(message.shown);
  EXPECT_EQ(message.caption, kFailureCaption);
  EXPECT_EQ(message.text, "Qt offers no \"Windows\" widget style\n\nKestrova ends now.");
  EXPECT_TRUE(message.staysOnTop);
}

TEST(StartUpFault, WithoutOneTheProgramsOwnStatusStands) {
  EXPECT_EQ(RunReportingFaults([] { return 3; }), 3);
  EXPECT_EQ(RunReportingFaults([] { return kExitSucceeded; }), kExitSucceeded);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace kestrova::qt
