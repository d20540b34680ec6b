// What the tests of frmMain share: the window created hidden, under Wine, on the X display that
// the test script provides, and what they read back from it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "core/monitor_view.h"
#include "window/win32/control_rows.h"
#include "window/win32/dpi.h"
#include "window/win32/monitor_window.h"

namespace kestrova::win32 {

inline std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// A window's client area as the window prints it (WM_PRINTCLIENT), over white.
class PrintedClient {
 public:
  explicit PrintedClient(HWND window) {
    ::GetClientRect(window, &client_);
    const HDC screen = ::GetDC(nullptr);
    memory_ = ::CreateCompatibleDC(screen);
    bitmap_ = ::CreateCompatibleBitmap(screen, client_.right, client_.bottom);
    ::ReleaseDC(nullptr, screen);
    previous_ = ::SelectObject(memory_, bitmap_);
    ::FillRect(memory_, &client_, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory_),
                   PRF_CLIENT | PRF_ERASEBKGND);
  }
  ~PrintedClient() {
    ::SelectObject(memory_, previous_);
    ::DeleteObject(bitmap_);
    ::DeleteDC(memory_);
  }
  PrintedClient(const PrintedClient&) = delete;
  PrintedClient& operator=(const PrintedClient&) = delete;

  int Width() const { return client_.right; }
  int Height() const { return client_.bottom; }
  COLORREF Pixel(int x, int y) const { return ::GetPixel(memory_, x, y); }

 private:
  RECT client_{};
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

// What the system sends when the window comes onto a monitor of another DPI: the new DPI, and
// the window's rectangle scaled by the system from its present one.
inline void MoveToDpi(HWND window, int from, int to) {
  RECT suggested{};
  ::GetWindowRect(window, &suggested);
  suggested.right = suggested.left + ::MulDiv(suggested.right - suggested.left, to, from);
  suggested.bottom = suggested.top + ::MulDiv(suggested.bottom - suggested.top, to, from);
  ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
}

// The failure policy of a window under test: a failure in its own handling of an event fails
// the test.
class FailsTheTest final : public FailureHandler {
 public:
  void EndProgram(const std::string& message, FailedAt /*at*/) override {
    ADD_FAILURE() << "the window failed: " << message;
  }
};

// frmMain created, hidden, without an icon.
class MonitorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.Create(SW_SHOWNORMAL, failures_);
    dpi_ = WindowDpi(window_.Window());
  }

  HWND ProfitLabel() const {
    return ::GetDlgItem(window_.Window(), kFirstControlId + static_cast<int>(kProfitLabelRow));
  }

  // The lights as the window paints them, read back from a bitmap: on the light's centre
  // column, halfway between the top of the light and the top of its letter, where the fill
  // shows clear of both the letter and the outline.
  COLORREF LightFill(const LightRow& light) const {
    const PrintedClient printed(window_.Window());
    const PixelRect square = ToPixels(light.square, dpi_);
    const PixelRect letter = ToPixels(light.letterBox, dpi_);
    return printed.Pixel((square.left + square.right) / 2, (square.top + letter.top) / 2);
  }

  FailsTheTest failures_;  // outlives the window, which may fail as it is destroyed
  MonitorWindow window_{::GetModuleHandleW(nullptr), 0};
  int dpi_ = 0;
};

}  // namespace kestrova::win32
