#pragma once

#include <windows.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "core/monitor_cycle.h"
#include "core/monitor_view.h"
#include "core/write_time.h"
#include "window/win32/base_window.h"
#include "window/win32/control_rows.h"
#include "window/win32/frame_size.h"
#include "window/win32/light_controls.h"
#include "window/win32/message_loop.h"
#include "window/win32/on_top_keeper.h"
#include "window/win32/pair_tooltips.h"
#include "window/win32/profit_label.h"
#include "window/win32/window_icons.h"

namespace kestrova::win32 {

// frmMain: the profit line and the two rows of lights with their letters, the three timers
// (tmrCheckStatus, tmrOnTop and the retry timer), and the keep-on-top request. It carries out
// the monitor's view, and paints the lights and their letters itself. The lights' controls for
// assistive technology (LightControls) and the pairs' tooltips (PairTooltips) tell the age of each
// pair's status file. A stale or faulty pair's caption says so and its lights are hatched.
class MonitorWindow final : public BaseWindow<MonitorWindow>, public MonitorView {
 public:
  // `iconResourceId` names the window's icon among the program's resources; 0 for none.
  MonitorWindow(HINSTANCE instance, int iconResourceId);
  ~MonitorWindow() override;

  // Creates the window, hidden, with every control in its initial look, and starts tmrOnTop.
  // ShowStarted shows the window with `showCommand` (wWinMain's). What fails in the window's own
  // handling of an event goes to `failureHandler`, the program's failure policy: nothing may
  // leave a window procedure by an exception. Throws if the window system refuses any of it.
  void Create(int showCommand, FailureHandler& failureHandler);
  // The window's load event, before it is first shown: each tick of tmrCheckStatus runs the
  // cycle's CheckStatusTick from now on, the retry timer's tick its RetryTick, and the start-up
  // sequence runs.
  void Load(MonitorCycle& cycle);
  // Delivers events until the window is closed; returns the program's exit status.
  int RunEventLoop() { return RunMessageLoop(); }
  // Stops all three timers: no tick runs again.
  void StopTimers();
  // Destroys the window; the event loop then ends with `exitStatus`.
  void Close(int exitStatus);

  // Each tick of tmrOnTop: back to the top of the topmost band when another window covers it.
  void OnTopTick();

  void SetLightColour(PairCode pair, int index, LightColour colour) override;
  void SetProfitText(const std::string& text) override;
  void RepaintProfit() override;
  void ProcessPendingEvents() override { DeliverWaitingMessages(); }
  void EnablePollTimer() override;
  void ShowStarted() override;
  void StartRetryTimer(std::chrono::milliseconds pause) override;
  void SetWriteTime(PairCode pair, WriteTime written) override;
  void SetPairMark(PairCode pair, const PairMark& mark) override;
  void SetPairProfits(const PairProfits& profits, const std::string& thousands) override;
  // The account of a monitor started with a FOLDER, named in each pair's tooltip.
  void SetAccount(const std::string& account) { tooltips_.SetAccount(account); }

  // The text and point size that the profit line paints; its window text keeps the whole line.
  const layout::FittedText& ProfitDrawn() const { return profitLabel_->Drawn(); }

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void CreateControls();
  // Places every control and makes the fonts and icons for the window's current DPI.
  void ApplyDpi(int dpi);
  static PixelSize FrameSizeForDpi(int dpi);
  // Sizes the frame for `dpi`, at the place `suggested` (or where it is, for nullptr).
  void ResizeFrame(int dpi, const RECT* suggested);
  // After the screens have changed: back onto the nearest work area when the caption is on none.
  void PlaceOnScreens();
  void PaintLights(HDC dc) const;
  // Captions the pair's group box for its mark, cut short to fit the box at the current DPI.
  void ShowCaption(PairCode pair);
  void Redraw(const layout::TwipRect& box, UINT flags) const;
  void Redraw(const PixelRect& box, UINT flags) const;
  LRESULT ColourStatic(HDC dc, HWND control) const;
  void Fail(const std::string& message);

  HINSTANCE instance_;
  WindowIcons icons_;
  FailureHandler* failureHandler_ = nullptr;
  MonitorCycle* cycle_ = nullptr;  // from the load event on
  int showCommand_ = SW_SHOWNORMAL;
  int dpi_ = 0;
  HFONT font_ = nullptr;
  std::array<HWND, kControlCount> controls_{};
  std::optional<ProfitLabel> profitLabel_;  // over controls_[kProfitLabelRow]
  PixelRect profitBox_{};                   // controls_[kProfitLabelRow] as placed, in pixels
  std::array<LightColour, kLightCount> lightColours_{};
  std::array<PairMark, kPairs.size()> marks_{};  // by the pair's index
  PairProfits profits_{};  // as last told, so that an unchanged poll formats nothing
  std::array<PixelRect, kLightCount> letterBoxes_{};  // each light's letter as placed, in pixels
  PairTooltips tooltips_;
  LightControls lights_;
  OnTopKeeper onTop_;
  int exitStatus_ = 0;
  bool quitOnDestroy_ = true;  // false when the owner destroys the window
};

}  // namespace kestrova::win32
