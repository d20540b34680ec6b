#pragma once

#include <windows.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "core/monitor_view.h"
#include "core/write_time.h"
#include "window/win32/base_window.h"
#include "window/win32/control_rows.h"
#include "window/win32/frame_size.h"
#include "window/win32/profit_label.h"

namespace kestrova::win32 {

// frmMain: the profit line and the two rows of lights with their letters, the three timers
// (tmrCheckStatus, tmrOnTop and the retry timer), and the keep-on-top request. It carries out
// the monitor's view.
//
// Each light is also a control of its own that paints nothing (the window paints the light
// beneath it), named for assistive technology as "EUR/USD V5: red" and described with the age
// of its pair's status file. Each pair's group box shows that age as its tooltip.
class MonitorWindow final : public BaseWindow<MonitorWindow>, public MonitorView {
 public:
  struct Handlers {
    std::function<void()> load;             // once, after creation, before the window is shown
    std::function<void()> checkStatusTick;  // on every tick of tmrCheckStatus
    std::function<void()> retryTick;        // on the one tick of the retry timer
    // What fails in the window's own handling of an event; the program's failure policy.
    std::function<void(const std::string&)> failure;
  };

  // `iconResourceId` names the window's icon among the program's resources; 0 for none.
  MonitorWindow(HINSTANCE instance, int iconResourceId);
  ~MonitorWindow() override;

  // Creates the window, hidden, with every control in its initial look, starts tmrOnTop, then
  // runs the load handler. ShowStarted shows the window with `showCommand` (wWinMain's). Throws
  // if the window system refuses any of it.
  void Create(int showCommand, Handlers handlers);
  // Delivers events until the window is closed; returns the program's exit status.
  int RunEventLoop();
  // Stops all three timers: no tick runs again.
  void StopTimers();
  // Destroys the window; the event loop then ends with `exitStatus`.
  void Close(int exitStatus);

  // Each tick of tmrOnTop: back to the top of the topmost band.
  void OnTopTick();

  void SetLightColour(PairCode pair, int index, LightColour colour) override;
  void SetProfitText(const std::string& text) override;
  void RepaintProfit() override;
  void ProcessPendingEvents() override;
  void EnablePollTimer() override;
  void ShowStarted() override;
  void StartRetryTimer(std::chrono::milliseconds pause) override;
  void SetWriteTime(PairCode pair, WriteTime written) override;

  // The text and point size that the profit line paints; its window text keeps the whole line.
  const layout::FittedText& ProfitDrawn() const { return profitLabel_->Drawn(); }

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void CreateControls();
  void CreateLights();
  void CreateTooltips();
  // Places every control and makes the fonts and icons for the window's current DPI.
  void ApplyDpi(int dpi);
  void ApplyIcons(int dpi);
  static PixelSize FrameSizeForDpi(int dpi);
  // Sizes the frame for `dpi`, at the place `suggested` (or where it is, for nullptr).
  void ResizeFrame(int dpi, const RECT* suggested);
  // After the screens have changed: back onto the nearest work area when the caption is on none.
  void PlaceOnScreens();
  // The frame, in screen coordinates, as it is or, while minimized, as it will be restored.
  RECT RestoredFrame() const;
  void SetRestoredFrame(const RECT& frame);
  void PaintLights(HDC dc) const;
  void Redraw(const layout::TwipRect& box, UINT flags) const;
  void Redraw(const PixelRect& box, UINT flags) const;
  LRESULT ColourStatic(HDC dc, HWND control) const;
  LRESULT Notify(const NMHDR& header);
  // The age of the pair's status file, such as "StatusEURUSD.csv written 14:02:11, 3 min ago",
  // now; empty before its write time is known.
  std::wstring WriteTimeText(PairCode pair) const;
  // The window procedure of the lights' controls: the control's own, with their accessible
  // objects.
  static LRESULT CALLBACK LightProcedure(HWND light, UINT message, WPARAM wParam, LPARAM lParam);
  void Fail(const std::string& message);

  HINSTANCE instance_;
  int iconResourceId_;
  Handlers handlers_;
  int showCommand_ = SW_SHOWNORMAL;
  int dpi_ = 0;
  HFONT font_ = nullptr;
  std::array<HWND, kControlCount> controls_{};
  std::optional<ProfitLabel> profitLabel_;               // over controls_[kProfitLabelRow]
  std::array<PixelRect, kControlCount> controlBoxes_{};  // as placed, in pixels
  std::array<HWND, kLightCount> lightControls_{};        // by the rows of LightRows()
  WNDPROC staticProcedure_ = nullptr;                    // the lights' controls' own
  std::array<HICON, 2> icons_{};                         // big and small, for the current DPI
  std::array<LightColour, kLightCount> lightColours_{};
  HWND tooltip_ = nullptr;
  std::array<std::optional<WriteTime>, kPairs.size()> writeTimes_{};  // by the pair's index
  std::wstring tooltipText_;  // the text the tooltip shows, while it shows it
  int exitStatus_ = 0;
  bool quitOnDestroy_ = true;  // false when the owner destroys the window
};

}  // namespace kestrova::win32
