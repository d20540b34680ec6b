#pragma once

#include <QWidget>
#include <array>
#include <chrono>
#include <memory>

#include "core/monitor_cycle.h"
#include "core/monitor_view.h"
#include "window/layout.h"
#include "window/qt/pair_group_box.h"

class QTimer;

namespace kestrova::qt {

class OnTopRequest;
class ProfitLabel;

// frmMain: the profit line above each pair's lights, kept above all other windows. It
// carries out the monitor cycle's view operations; the cycle holds all the state.
class MonitorWindow : public QWidget, public MonitorView {
  Q_OBJECT

 public:
  MonitorWindow();
  ~MonitorWindow() override;

  // The window's load event, before it is first shown: each poll tick runs the cycle's
  // CheckStatusTick from now on, each retry tick its RetryTick, and the start-up sequence runs.
  void Load(MonitorCycle& cycle);
  // After a failure: no tick of either timer runs again.
  void StopTimers();
  // Puts the window back at the top of the above band, without moving, resizing or focusing it.
  void OnTopTick();

  void SetLightColour(PairCode pair, int index, LightColour colour) override;
  void SetProfitText(const std::string& text) override;
  void RepaintProfit() override;
  void ProcessPendingEvents() override;
  void EnablePollTimer() override;
  void ShowStarted() override;
  void StartRetryTimer(std::chrono::milliseconds pause) override;
  void SetWriteTime(PairCode pair, WriteTime written) override;
  void SetPairMark(PairCode pair, const PairMark& mark) override;
  void SetPairProfits(const PairProfits& profits, const std::string& thousands) override;
  // The account of a monitor started with a FOLDER, named in each pair's tooltip.
  void SetAccount(const std::string& account);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  PairGroupBox& Group(PairCode pair);

  ProfitLabel* profitLabel_;
  std::array<PairGroupBox*, kPairs.size()> pairGroups_;  // by the pair's index in kPairs
  QTimer* pollTimer_;
  QTimer* onTopTimer_;
  QTimer* retryTimer_;
  std::unique_ptr<OnTopRequest> onTopRequest_;
  PairProfits profits_{};  // as last told, so that an unchanged poll formats nothing
};

}  // namespace kestrova::qt
