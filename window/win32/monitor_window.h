#pragma once

#include <windows.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "core/monitor_view.h"
#include "window/win32/base_window.h"
#include "window/win32/control_rows.h"
#include "window/win32/frame_size.h"

namespace kestrova::win32 {

inline constexpr int kFailureExitStatus = 1;

// frmMain: the profit line and the two rows of lights with their letters, the two timers, and
// the keep-on-top request. It carries out the monitor's view and its failure policy.
class MonitorWindow final : public BaseWindow<MonitorWindow>,
                            public MonitorView,
                            public FailureHandler {
 public:
  struct Handlers {
    std::function<void()> load;             // once, after creation, before the window is shown
    std::function<void()> checkStatusTick;  // on every tick of tmrCheckStatus
    std::function<void()> retryTick;        // on the one tick of the retry timer
  };

  // `iconResourceId` names the window's icon among the program's resources; 0 for none.
  MonitorWindow(HINSTANCE instance, int iconResourceId);
  ~MonitorWindow() override;

  // Creates the window, hidden, with every control in its initial look, starts tmrOnTop, then
  // runs the load handler. Throws if the window system refuses any of it.
  void Create(Handlers handlers);
  // Shows the window once the start-up sequence has finished: at once, or when a start-up read
  // that is being tried again succeeds. A start-up that fails never shows it.
  void Show(int showCommand);
  // Delivers events until the window is closed; returns the program's exit status.
  int RunEventLoop();

  // Each tick of tmrOnTop: back to the top of the topmost band.
  void OnTopTick();

  void SetLightColour(PairCode pair, int index, LightColour colour) override;
  void SetProfitText(const std::string& text) override;
  void RepaintProfit() override;
  void ProcessPendingEvents() override;
  void EnablePollTimer() override;
  void ShowStarted() override;
  void StartRetryTimer(std::chrono::milliseconds pause) override;

  // Stops both timers, shows the message, and closes the window; the event loop then ends with
  // kFailureExitStatus.
  void EndProgram(const std::string& message) override;

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void CreateControls();
  // Places every control and makes the fonts and icons for the window's current DPI.
  void ApplyDpi(int dpi);
  void ApplyIcons(int dpi);
  static PixelSize FrameSizeForDpi(int dpi);
  // Sizes the frame for `dpi`, at the place `suggested` (or where it is, for nullptr).
  void ResizeFrame(int dpi, const RECT* suggested);
  void PaintLights(HDC dc) const;
  void Redraw(const layout::TwipRect& box, UINT flags) const;
  void Redraw(const PixelRect& box, UINT flags) const;
  LRESULT ColourStatic(HDC dc, HWND control) const;
  void StopTimers();
  void ShowNow(int showCommand);

  HINSTANCE instance_;
  int iconResourceId_;
  Handlers handlers_;
  int dpi_ = 0;
  HFONT font_ = nullptr;
  std::array<HWND, kControlCount> controls_{};
  std::array<PixelRect, kControlCount> controlBoxes_{};  // as placed, in pixels
  std::array<HICON, 2> icons_{};                         // big and small, for the current DPI
  std::array<LightColour, kLightCount> lightColours_{};
  bool pollEnabled_ = false;
  std::optional<int> showWhenStarted_;
  bool ended_ = false;
  int exitStatus_ = 0;
  bool quitOnDestroy_ = true;  // false when the owner destroys the window
};

}  // namespace kestrova::win32
