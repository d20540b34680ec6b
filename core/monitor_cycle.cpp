#include "core/monitor_cycle.h"

#include <array>
#include <exception>

#include "core/profit_text.h"
#include "core/status_files.h"

namespace kestrova {

std::optional<LightColour> SignalColour(Signal signal) {
  switch (signal) {
    case -1:
      return kRed;
    case 0:
      return kLightYellow;
    case 1:
      return kGreen;
    default:
      return std::nullopt;
  }
}

LightColour CombinedLight(Signal a, Signal v5, Signal v3) {
  return a > 0 && v5 > 0 && v3 > 0 ? kGreen : kRed;
}

MonitorCycle::MonitorCycle(const Platform& platform, MonitorView& view,
                           FailureHandler& failureHandler)
    : platform_(platform), view_(view), failureHandler_(failureHandler) {}

// The one failure policy: whatever fails ends the program with a message naming the failure.
template <typename Step>
void MonitorCycle::UnderFailurePolicy(Step step) {
  try {
    step();
  } catch (const std::exception& failure) {
    failureHandler_.EndProgram(failure.what());
  } catch (...) {
    failureHandler_.EndProgram("unexpected failure");
  }
}

void MonitorCycle::StartMonitor() {
  UnderFailurePolicy([this] {
    strStatusFolder = ReadStatusFolder(platform_);
    blnEURReady = IsStatusReady(platform_, strStatusFolder, PairCode::EUR);
    blnGBPReady = IsStatusReady(platform_, strStatusFolder, PairCode::GBP);
    view_.EnablePollTimer();
  });
}

void MonitorCycle::CheckStatusTick() {
  UnderFailurePolicy([this] {
    if (!blnEURReady) blnEURReady = IsStatusReady(platform_, strStatusFolder, PairCode::EUR);
    if (!blnGBPReady) blnGBPReady = IsStatusReady(platform_, strStatusFolder, PairCode::GBP);
    if (blnEURReady && blnGBPReady) RefreshIndicators();
  });
}

bool MonitorCycle::IsPairReady(PairCode code) const {
  return code == PairCode::EUR ? blnEURReady : blnGBPReady;
}

void MonitorCycle::RefreshIndicators() {
  const RegionalSeparators separators = platform_.Separators();
  const StatusRecord eur = ReadStatusRecord(platform_, strStatusFolder, PairCode::EUR, separators);
  ShowRecord(PairCode::EUR, eur);
  const StatusRecord gbp = ReadStatusRecord(platform_, strStatusFolder, PairCode::GBP, separators);
  ShowRecord(PairCode::GBP, gbp);

  const double profitShown = gbp.profit < eur.profit ? gbp.profit : eur.profit;
  view_.SetProfitText(ProfitLine(profitShown, separators.thousands));
  view_.RepaintProfit();
  view_.ProcessPendingEvents();
}

void MonitorCycle::ShowRecord(PairCode code, const StatusRecord& record) {
  const std::array<Signal, 4> ownLights{record.m, record.a, record.v5, record.v3};
  for (int index = 0; index < 4; ++index) {
    if (const std::optional<LightColour> colour = SignalColour(ownLights[index])) {
      view_.SetLightColour(code, index, *colour);
    }
  }
  view_.SetLightColour(code, 4, CombinedLight(record.a, record.v5, record.v3));
}

}  // namespace kestrova
