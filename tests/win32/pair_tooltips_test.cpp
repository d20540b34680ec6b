// Each pair's tooltip over its group box: the age of the pair's status file.

#include <windows.h>

// After windows.h, which it needs.
#include <commctrl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/win32/text.h"
#include "core/write_time.h"
#include "window/layout.h"
#include "window/win32/dpi.h"
#include "window_test_support.h"

namespace kestrova::win32 {
namespace {

// The tooltip of the window: of the common controls' tooltip class, made by this thread, with
// its tools in the window.
HWND TooltipOf(HWND window) {
  for (HWND found = ::FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); found != nullptr;
       found = ::FindWindowExW(nullptr, found, TOOLTIPS_CLASSW, nullptr)) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    if (::GetWindowThreadProcessId(found, nullptr) == ::GetCurrentThreadId() &&
        ::SendMessageW(found, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)) &&
        tool.hwnd == window) {
      return found;
    }
  }
  return nullptr;
}

// The tools of the window's tooltip: one a pair, by its index, then the profit line's.
constexpr UINT_PTR kProfitTool = kPairs.size();

// What the window answers when the tooltip of tool `id` is about to show.
std::wstring TooltipText(HWND window, HWND tooltip, UINT_PTR id) {
  NMTTDISPINFOW info{};
  info.hdr.hwndFrom = tooltip;
  info.hdr.idFrom = id;
  info.hdr.code = TTN_GETDISPINFOW;
  ::SendMessageW(window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
  return info.lpszText != nullptr && info.lpszText != LPSTR_TEXTCALLBACKW ? info.lpszText : L"";
}

TEST_F(MonitorWindowTest, EachPairsGroupBoxTellsTheAgeOfItsStatusFile) {
  const HWND tooltip = TooltipOf(window_.Window());
  ASSERT_NE(tooltip, nullptr);
  ASSERT_EQ(::SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), static_cast<LRESULT>(kProfitTool + 1));
  for (const layout::PairGroupRow& group : layout::kPairGroups) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    ASSERT_TRUE(::SendMessageW(tooltip, TTM_ENUMTOOLSW, PairIndex(group.pair),
                               reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(tool.hwnd, window_.Window());
    EXPECT_EQ(tool.uId, PairIndex(group.pair));
    const PixelRect box = ToPixels(group.box, dpi_);
    EXPECT_EQ(tool.rect.left, box.left) << group.name;
    EXPECT_EQ(tool.rect.top, box.top) << group.name;
    EXPECT_EQ(tool.rect.right, box.right) << group.name;
    EXPECT_EQ(tool.rect.bottom, box.bottom) << group.name;
    EXPECT_EQ(TooltipText(window_.Window(), tooltip, PairIndex(group.pair)),
              L"waiting for the first reading")
        << "before the first poll and any write time";
  }

  const WriteTime written = std::chrono::system_clock::now() - std::chrono::minutes(3);
  window_.SetWriteTime(PairCode::GBP, written);
  window_.SetPairMark(PairCode::GBP, {});  // its first poll
  const WriteTime before = std::chrono::system_clock::now();
  const std::wstring text = TooltipText(window_.Window(), tooltip, PairIndex(PairCode::GBP));
  const WriteTime after = std::chrono::system_clock::now();
  // The age as it was when the tooltip asked, between the two readings of the clock.
  EXPECT_TRUE(text == WideFromUtf8(DescribeWriteTime("StatusGBPUSD.csv", written, before)) ||
              text == WideFromUtf8(DescribeWriteTime("StatusGBPUSD.csv", written, after)))
      << Utf8FromWide(text);
  EXPECT_EQ(TooltipText(window_.Window(), tooltip, PairIndex(PairCode::EUR)),
            L"waiting for the first reading");

  // A monitor started with a FOLDER names its account with the file.
  window_.SetAccount("Account 2");
  const std::wstring named = TooltipText(window_.Window(), tooltip, PairIndex(PairCode::GBP));
  EXPECT_EQ(named.rfind(L"StatusGBPUSD.csv in Account 2 written ", 0), 0u) << Utf8FromWide(named);
}

TEST_F(MonitorWindowTest, TheProfitLinesTooltipTellsEachPairsOwnProfit) {
  const HWND tooltip = TooltipOf(window_.Window());
  ASSERT_NE(tooltip, nullptr);
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  ASSERT_TRUE(
      ::SendMessageW(tooltip, TTM_ENUMTOOLSW, kProfitTool, reinterpret_cast<LPARAM>(&tool)));
  EXPECT_EQ(tool.uId, kProfitTool);
  const PixelRect box = ToPixels(layout::kProfitLabel.box, dpi_);
  EXPECT_EQ(tool.rect.left, box.left);
  EXPECT_EQ(tool.rect.top, box.top);
  EXPECT_EQ(tool.rect.right, box.right);
  EXPECT_EQ(tool.rect.bottom, box.bottom);

  window_.SetPairProfits({250.75, -35.2}, ",");
  EXPECT_EQ(TooltipText(window_.Window(), tooltip, kProfitTool),
            L"EUR/USD $251, GBP/USD ($35); the line shows the lower");
}

}  // namespace
}  // namespace kestrova::win32
