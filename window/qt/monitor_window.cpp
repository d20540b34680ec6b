#include "window/qt/monitor_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <stdexcept>

#include "window/layout.h"
#include "window/light_name.h"
#include "window/qt/on_top_request.h"
#include "window/qt/profit_label.h"
#include "window/qt/qt_text.h"
#include "window/qt/screen_keeper.h"
#include "window/qt/twips.h"
#include "window/qt/x_window.h"

// Q_INIT_RESOURCE declares the resource's registration in the namespace it is used in: so it is
// used outside any. The resource is in a static library: it is registered when first asked for,
// as no symbol of its own would bring it into the program.
static void RegisterResources() {
  Q_INIT_RESOURCE(kestrova);
}

namespace kestrova::qt {

namespace {

// The largest icon a window gives the window manager: title bars, task bars and switchers show
// these sizes, and the ICO's 256-pixel image would add a quarter of a megabyte each time it is
// converted for the window's icon property.
constexpr int kLargestIconSize = 48;

// kestrova.qrc's icon, in each of its sizes up to kLargestIconSize.
QIcon WindowIcon() {
  RegisterResources();
  QIcon icon;
  QImageReader reader(QStringLiteral(":/kestrova/kestrova.ico"));
  for (int image = 0; image < reader.imageCount() && reader.jumpToImage(image); ++image) {
    if (reader.size().width() <= kLargestIconSize)
      icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

// A fixed-size frame with a caption and close and minimise buttons, in the above band. The
// window takes no input and never the keyboard focus: the trader keeps typing in the trading
// terminal while this window comes and goes on top. (Shown without activation instead, it would
// tell kwin not to activate it, which kwin answers by marking it as demanding attention.)
constexpr Qt::WindowFlags kFrameFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                                        Qt::WindowDoesNotAcceptFocus;

QTimer* MakeTimer(const layout::TimerRow& row, Qt::TimerType type, QObject* parent) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(ToQString(row.name));
  timer->setInterval(row.interval);
  timer->setTimerType(type);
  if (row.enabledAtCreation) timer->start();
  return timer;
}

// The classic look: each group box's caption sits in its frame line, as the layout's boxes
// assume, whatever style the desktop prefers.
void UseClassicStyle(QWidget& window) {
  QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"));
  if (classic == nullptr) throw std::runtime_error("Qt offers no \"Windows\" widget style");
  classic->setParent(&window);
  window.setStyle(classic);
  for (QWidget* child : window.findChildren<QWidget*>()) child->setStyle(classic);
}

}  // namespace

MonitorWindow::MonitorWindow() : QWidget(nullptr, kFrameFlags) {
  const layout::WindowRow& row = layout::kMainWindow;
  setObjectName(ToQString(row.name));
  setWindowTitle(ToQString(row.caption));
  setWindowIcon(WindowIcon());
  setFixedSize(TwipsToDips(row.clientWidth), TwipsToDips(row.clientHeight));
  // The window is never the active one, and Qt shows tooltips only over the active window.
  setAttribute(Qt::WA_AlwaysShowToolTips);

  QFont look = font();
  look.setPointSize(layout::kLook.letterPointSize);
  setFont(look);

  profitLabel_ = new ProfitLabel(layout::kProfitLabel, this);
  for (std::size_t group = 0; group < pairGroups_.size(); ++group) {
    pairGroups_[group] = new PairGroupBox(layout::kPairGroups[group], this);
  }
  UseClassicStyle(*this);

  // A coarse timer may tick up to half a second early or late at the poll's interval.
  pollTimer_ = MakeTimer(layout::kCheckStatusTimer, Qt::PreciseTimer, this);
  onTopTimer_ = MakeTimer(layout::kOnTopTimer, Qt::CoarseTimer, this);
  onTopRequest_ = std::make_unique<OnTopRequest>(*this, *onTopTimer_);
  PutOnAllDesktops(*this);
  new ScreenKeeper(*this);
  connect(onTopTimer_, &QTimer::timeout, this, &MonitorWindow::OnTopTick);
  retryTimer_ = new QTimer(this);
  retryTimer_->setSingleShot(true);
  retryTimer_->setTimerType(Qt::PreciseTimer);
}

MonitorWindow::~MonitorWindow() = default;

void MonitorWindow::Load(MonitorCycle& cycle) {
  connect(pollTimer_, &QTimer::timeout, this, [&cycle] { cycle.CheckStatusTick(); });
  connect(retryTimer_, &QTimer::timeout, this, [&cycle] { cycle.RetryTick(); });
  cycle.StartMonitor();
}

void MonitorWindow::StopTimers() {
  pollTimer_->stop();
  onTopTimer_->stop();
  onTopRequest_->Stop();
  retryTimer_->stop();
}

void MonitorWindow::OnTopTick() {
  // Activating would take the keyboard focus from the trader.
  onTopRequest_->OnTick();
}

void MonitorWindow::SetLightColour(PairCode pair, int index, LightColour colour) {
  Group(pair).Light(index).SetColour(colour);
}

void MonitorWindow::SetProfitText(const std::string& text) {
  profitLabel_->setText(QString::fromStdString(text));
}

void MonitorWindow::RepaintProfit() {
  profitLabel_->repaint();
}

void MonitorWindow::ProcessPendingEvents() {
  QCoreApplication::processEvents();
}

void MonitorWindow::EnablePollTimer() {
  pollTimer_->start();
}

void MonitorWindow::ShowStarted() {
  show();
}

void MonitorWindow::StartRetryTimer(std::chrono::milliseconds pause) {
  retryTimer_->start(pause);
}

void MonitorWindow::SetWriteTime(PairCode pair, WriteTime written) {
  Group(pair).SetWriteTime(written);
}

void MonitorWindow::SetPairMark(PairCode pair, const PairMark& mark) {
  Group(pair).SetMark(mark);
}

void MonitorWindow::SetPairProfits(const PairProfits& profits, const std::string& thousands) {
  if (profits == profits_) return;
  profits_ = profits;
  const QString told = QString::fromStdString(layout::DescribeProfits(profits, thousands));
  profitLabel_->setToolTip(told);
  profitLabel_->setAccessibleDescription(told);
}

void MonitorWindow::SetAccount(const std::string& account) {
  for (PairGroupBox* group : pairGroups_) group->SetAccount(account);
}

void MonitorWindow::closeEvent(QCloseEvent* event) {
  StopTimers();
  event->accept();
}

PairGroupBox& MonitorWindow::Group(PairCode pair) {
  return *pairGroups_[PairIndex(pair)];
}

}  // namespace kestrova::qt
