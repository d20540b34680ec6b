// frmMain under Wine, hidden, on the X display that the test script provides.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <oleacc.h>
#include <servprov.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/win32/resource_ids.h"
#include "core/light_colour.h"
#include "core/profit_text.h"
#include "core/win32_text.h"
#include "core/write_time.h"
#include "window/layout.h"
#include "window/light_name.h"
#include "window/win32/control_rows.h"
#include "window/win32/dpi.h"
#include "window/win32/frame_size.h"
#include "window/win32/monitor_window.h"

namespace kestrova::win32 {
namespace {

std::wstring TextOf(HWND window) {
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

PixelSize OuterSize(HWND window) {
  RECT frame{};
  ::GetWindowRect(window, &frame);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

// What the system sends when the window comes onto a monitor of another DPI: the new DPI, and
// the window's rectangle scaled by the system from its present one.
void MoveToDpi(HWND window, int from, int to) {
  RECT suggested{};
  ::GetWindowRect(window, &suggested);
  suggested.right = suggested.left + ::MulDiv(suggested.right - suggested.left, to, from);
  suggested.bottom = suggested.top + ::MulDiv(suggested.bottom - suggested.top, to, from);
  ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
}

// The width of the icon the window shows in `which` (ICON_BIG or ICON_SMALL).
int IconWidth(HWND window, WPARAM which) {
  const auto icon = reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, which, 0));
  if (icon == nullptr) return 0;
  ICONINFO info{};
  if (!::GetIconInfo(icon, &info)) return 0;
  BITMAP bitmap{};
  ::GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
  return bitmap.bmWidth;
}

// The widths of the images in the icon resource.
std::vector<int> IconImageWidths(int resourceId) {
  const HMODULE module = ::GetModuleHandleW(nullptr);
  const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(resourceId), RT_GROUP_ICON);
  if (found == nullptr) return {};
  const auto* directory = static_cast<const BYTE*>(::LockResource(::LoadResource(module, found)));
  // A group icon directory: six bytes of header with the count at 4, then 14 bytes an image,
  // the width first (0 for 256).
  const int count = directory[4] | (directory[5] << 8);
  std::vector<int> widths;
  for (int image = 0; image < count; ++image) {
    const int width = directory[6 + 14 * image];
    widths.push_back(width == 0 ? 256 : width);
  }
  return widths;
}

class MonitorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.Create(SW_SHOWNORMAL, {});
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

  MonitorWindow window_{::GetModuleHandleW(nullptr), 0};
  int dpi_ = 0;
};

TEST_F(MonitorWindowTest, CreatedHiddenWithItsCaptionAndClientSize) {
  EXPECT_FALSE(::IsWindowVisible(window_.Window()));
  EXPECT_EQ(TextOf(window_.Window()), L"MT4 - Kestrova");
  RECT client{};
  ::GetClientRect(window_.Window(), &client);
  EXPECT_EQ(client.right, layout::TwipsToPixels(layout::kMainWindow.clientWidth, dpi_));
  EXPECT_EQ(client.bottom, layout::TwipsToPixels(layout::kMainWindow.clientHeight, dpi_));
  const LONG style = ::GetWindowLongW(window_.Window(), GWL_STYLE);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
  EXPECT_NE(style & WS_MINIMIZEBOX, 0);
}

TEST_F(MonitorWindowTest, EachLightTakesItsOwnColour) {
  for (const LightRow& light : LightRows()) {
    EXPECT_EQ(LightFill(light), kLightYellow) << PairName(light.pair) << " " << light.index;
  }
  // A colour of its own for every light, so that a light set in another's place shows.
  const auto colourOf = [](const LightRow& light) {
    return static_cast<LightColour>(0x102030 + 0x10 * light.index +
                                    0x100000 * PairIndex(light.pair));
  };
  for (const LightRow& light : LightRows()) {
    window_.SetLightColour(light.pair, light.index, colourOf(light));
  }
  for (const LightRow& light : LightRows()) {
    EXPECT_EQ(LightFill(light), colourOf(light)) << PairName(light.pair) << " " << light.index;
  }
}

TEST_F(MonitorWindowTest, ProfitTextIsUtf8) {
  EXPECT_EQ(TextOf(ProfitLabel()), L"Profit:  N/A");
  window_.SetProfitText(
      "Profit: ($1\xC2\xA0"
      "235)");
  window_.RepaintProfit();
  EXPECT_EQ(TextOf(ProfitLabel()), L"Profit: ($1\u00A0235)");
}

TEST_F(MonitorWindowTest, ProfitLineHasRoomForItsFont) {
  const HWND label = ProfitLabel();
  const HDC dc = ::GetDC(label);
  const HGDIOBJ previous =
      ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  ASSERT_TRUE(::GetTextMetricsW(dc, &metrics));
  ::SelectObject(dc, previous);
  ::ReleaseDC(label, dc);

  RECT placed{};
  ::GetWindowRect(label, &placed);
  ::MapWindowPoints(nullptr, window_.Window(), reinterpret_cast<POINT*>(&placed), 2);
  const PixelRect box = ToPixels(ControlRows()[kProfitLabelRow].box, dpi_);
  EXPECT_GE(placed.bottom - placed.top, metrics.tmHeight);
  EXPECT_GE(placed.bottom - placed.top, box.Height());
  EXPECT_LE(std::abs((placed.top + placed.bottom) - (box.top + box.bottom)), 1);
}

// The window's owner destroys it on the way out, also while an exception unwinds: no quit
// message may be left, or the failure message box that follows would end at once.
TEST(MonitorWindowLifetimeTest, OnlyTheUserClosingTheWindowPostsQuit) {
  const auto takeQuit = [] {
    MSG message{};
    return ::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
  };
  {
    MonitorWindow window(::GetModuleHandleW(nullptr), 0);
    window.Create(SW_SHOWNORMAL, {});
  }
  EXPECT_FALSE(takeQuit());
  MonitorWindow window(::GetModuleHandleW(nullptr), 0);
  window.Create(SW_SHOWNORMAL, {});
  ::SendMessageW(window.Window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(window.Window(), nullptr);
  EXPECT_TRUE(takeQuit());
}

TEST(FrameSizeTest, ClientAreaOfTheLayoutAtEachDpi) {
  const FrameMargins margins{3, 26, 4, 5};
  const struct {
    int dpi;
    PixelSize client;
  } cases[] = {{96, {350, 82}}, {120, {438, 103}}, {144, {525, 123}}, {192, {700, 164}}};
  for (const auto& test : cases) {
    EXPECT_EQ(MainFrameSize(test.dpi, margins),
              (PixelSize{test.client.width + 7, test.client.height + 31}))
        << test.dpi << " dpi";
  }
}

// Moved from monitor to monitor, the window always ends at the size the layout gives for the
// DPI it is on, however the system scaled its rectangle on the way.
TEST(FrameSizeTest, WindowMovedThroughSeveralDpisEndsAtTheLastOnesSize) {
  const std::vector<int> paths[] = {{96, 120},
                                    {96, 144},
                                    {96, 192},
                                    {120, 96},
                                    {144, 96},
                                    {192, 96},
                                    {120, 144},
                                    {144, 192},
                                    {96, 120, 144},
                                    {144, 120, 96},
                                    {96, 192, 96},
                                    {120, 192, 144},
                                    {96, 120, 144, 192, 144, 120, 96}};
  for (const bool minimized : {false, true}) {
    for (const std::vector<int>& path : paths) {
      MonitorWindow window(::GetModuleHandleW(nullptr), 0);
      window.Create(SW_SHOWNORMAL, {});
      if (minimized) ::ShowWindow(window.Window(), SW_SHOWMINNOACTIVE);
      const int start = WindowDpi(window.Window());
      MoveToDpi(window.Window(), start, path.front());
      for (std::size_t step = 1; step < path.size(); ++step) {
        MoveToDpi(window.Window(), path[step - 1], path[step]);
      }
      const int last = path.back();
      const FrameMargins margins =
          FrameMarginsForDpi(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, last);
      std::string trace = minimized ? "minimized: " : "";
      for (const int dpi : path) trace += std::to_string(dpi) + " ";

      if (minimized) {
        // The size it is restored at, and then has.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        ASSERT_TRUE(::GetWindowPlacement(window.Window(), &placement));
        const RECT& restored = placement.rcNormalPosition;
        EXPECT_EQ((PixelSize{restored.right - restored.left, restored.bottom - restored.top}),
                  MainFrameSize(last, margins))
            << trace;
        EXPECT_TRUE(::IsIconic(window.Window())) << trace;
        ::ShowWindow(window.Window(), SW_RESTORE);
      }
      EXPECT_EQ(OuterSize(window.Window()), MainFrameSize(last, margins)) << trace;

      SIZE answer{};
      EXPECT_TRUE(::SendMessageW(window.Window(), WM_GETDPISCALEDSIZE, static_cast<WPARAM>(last),
                                 reinterpret_cast<LPARAM>(&answer)));
      EXPECT_EQ((PixelSize{answer.cx, answer.cy}), MainFrameSize(last, margins)) << trace;
    }
  }
}

TEST(LabelBoxTest, GrowsAboutItsCentreToHoldOneLine) {
  const struct {
    PixelRect box;
    int lineHeight;
    PixelRect fitted;
  } cases[] = {
      {{104, 8, 229, 21}, 15, {104, 7, 229, 22}},  // 8-point Segoe UI at 96 DPI
      {{104, 8, 229, 21}, 16, {104, 7, 229, 23}},
      {{104, 8, 229, 21}, 13, {104, 8, 229, 21}},
      {{104, 8, 229, 21}, 11, {104, 8, 229, 21}},
  };
  for (const auto& test : cases) {
    const PixelRect fitted = FitForLine(test.box, test.lineHeight);
    EXPECT_EQ(fitted.top, test.fitted.top) << test.lineHeight;
    EXPECT_EQ(fitted.bottom, test.fitted.bottom) << test.lineHeight;
    EXPECT_EQ(fitted.left, test.box.left);
    EXPECT_EQ(fitted.right, test.box.right);
  }
}

// The icons are loaded again at each DPI, each from an image of its own size.
TEST(MonitorWindowIconTest, IconsFollowTheDpi) {
  MonitorWindow window(::GetModuleHandleW(nullptr), kIconResourceId);
  window.Create(SW_SHOWNORMAL, {});
  const std::vector<int> images = IconImageWidths(kIconResourceId);
  int from = WindowDpi(window.Window());
  for (const int dpi : {96, 120, 144, 192}) {
    MoveToDpi(window.Window(), from, dpi);
    from = dpi;
    for (const auto& [which, metric] :
         {std::pair{ICON_SMALL, SM_CXSMICON}, {ICON_BIG, SM_CXICON}}) {
      const int wanted = SystemMetricForDpi(metric, dpi);
      EXPECT_EQ(IconWidth(window.Window(), which), wanted) << dpi << " dpi";
      if (wanted <= 48) {
        EXPECT_NE(std::find(images.begin(), images.end(), wanted), images.end())
            << "no " << wanted << " px image";
      }
    }
  }
}

// Whether `upper` lies above `lower` in the order of the desktop's windows.
bool IsAbove(HWND upper, HWND lower) {
  for (HWND below = ::GetWindow(upper, GW_HWNDNEXT); below != nullptr;
       below = ::GetWindow(below, GW_HWNDNEXT)) {
    if (below == lower) return true;
  }
  return false;
}

// Waits until a tick of one of `window`'s timers is waiting in the queue, and leaves it there;
// false if none comes within `patience`.
bool AwaitTimerTick(HWND window, std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  MSG tick{};
  while (!::PeekMessageW(&tick, window, WM_TIMER, WM_TIMER, PM_NOREMOVE | PM_NOYIELD)) {
    if (std::chrono::steady_clock::now() > until) return false;
    ::Sleep(10);
  }
  return true;
}

// A keep-on-top tick that is waiting when the refresh ends runs inside ProcessPendingEvents:
// the window comes back above a rival made topmost after it.
TEST_F(MonitorWindowTest, ProcessPendingEventsRunsAWaitingKeepOnTopTick) {
  const HWND rival = ::CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"rival", WS_POPUP, 0, 0, 10, 10,
                                       nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(rival, nullptr);
  EXPECT_TRUE(IsAbove(rival, window_.Window()));
  // However late a busy machine lets the tick come: the keep-on-top timer is the only one the
  // window runs here. Waiting for it delivers nothing.
  ASSERT_TRUE(AwaitTimerTick(window_.Window(), std::chrono::seconds(60)))
      << "no keep-on-top tick within a minute";
  EXPECT_TRUE(IsAbove(rival, window_.Window()));
  window_.ProcessPendingEvents();
  EXPECT_TRUE(IsAbove(window_.Window(), rival));
  EXPECT_NE(::GetWindowLongW(window_.Window(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  ::DestroyWindow(rival);
}

// The work area of the monitor nearest to `window`.
RECT WorkAreaOf(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcWork;
}

RECT FrameOf(HWND window) {
  RECT frame{};
  ::GetWindowRect(window, &frame);
  return frame;
}

// After the screens change, a window whose caption is on no work area comes back onto the
// nearest one; a window the user can reach stays where it is, and other settings move nothing.
TEST_F(MonitorWindowTest, ScreensChangedBringsBackOnlyAWindowNobodyCanReach) {
  const RECT work = WorkAreaOf(window_.Window());
  const RECT frame = FrameOf(window_.Window());
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const struct {
    const char* what;
    POINT place;
    UINT message;
    WPARAM wParam;
    bool comesBack;
  } cases[] = {
      {"off every screen, display changed",
       {work.right + 2000, work.bottom + 2000},
       WM_DISPLAYCHANGE,
       32,
       true},
      {"off every screen, work area changed",
       {work.left - 3 * width, work.top + 10},
       WM_SETTINGCHANGE,
       SPI_SETWORKAREA,
       true},
      {"off every screen, another setting changed",
       {work.right + 2000, work.top + 10},
       WM_SETTINGCHANGE,
       SPI_SETDESKWALLPAPER,
       false},
      {"on screen, display changed", {work.left + 40, work.top + 30}, WM_DISPLAYCHANGE, 32, false},
      {"caption's corner on screen",
       {work.right - 20, work.bottom - 10},
       WM_DISPLAYCHANGE,
       32,
       false},
  };
  for (const auto& test : cases) {
    ::MoveWindow(window_.Window(), test.place.x, test.place.y, width, height, FALSE);
    ::SendMessageW(window_.Window(), test.message, test.wParam, 0);
    const RECT after = FrameOf(window_.Window());
    EXPECT_EQ(after.right - after.left, width) << test.what;
    EXPECT_EQ(after.bottom - after.top, height) << test.what;
    if (test.comesBack) {
      EXPECT_GE(after.left, work.left) << test.what;
      EXPECT_GE(after.top, work.top) << test.what;
      EXPECT_LE(after.right, work.right) << test.what;
      EXPECT_LE(after.bottom, work.bottom) << test.what;
    } else {
      EXPECT_EQ(after.left, test.place.x) << test.what;
      EXPECT_EQ(after.top, test.place.y) << test.what;
    }
  }
}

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

// What the window answers when the tooltip of `pair` is about to show.
std::wstring TooltipText(HWND window, HWND tooltip, PairCode pair) {
  NMTTDISPINFOW info{};
  info.hdr.hwndFrom = tooltip;
  info.hdr.idFrom = PairIndex(pair);
  info.hdr.code = TTN_GETDISPINFOW;
  ::SendMessageW(window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
  return info.lpszText != nullptr && info.lpszText != LPSTR_TEXTCALLBACKW ? info.lpszText : L"";
}

TEST_F(MonitorWindowTest, EachPairsGroupBoxTellsTheAgeOfItsStatusFile) {
  const HWND tooltip = TooltipOf(window_.Window());
  ASSERT_NE(tooltip, nullptr);
  ASSERT_EQ(::SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), static_cast<LRESULT>(kPairs.size()));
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
    EXPECT_EQ(TooltipText(window_.Window(), tooltip, group.pair), L"") << "before any write time";
  }

  const WriteTime written = std::chrono::system_clock::now() - std::chrono::minutes(3);
  window_.SetWriteTime(PairCode::GBP, written);
  const WriteTime before = std::chrono::system_clock::now();
  const std::wstring text = TooltipText(window_.Window(), tooltip, PairCode::GBP);
  const WriteTime after = std::chrono::system_clock::now();
  // The age as it was when the tooltip asked, between the two readings of the clock.
  EXPECT_TRUE(text == WideFromUtf8(DescribeWriteTime("StatusGBPUSD.csv", written, before)) ||
              text == WideFromUtf8(DescribeWriteTime("StatusGBPUSD.csv", written, after)))
      << Utf8FromWide(text);
  EXPECT_EQ(TooltipText(window_.Window(), tooltip, PairCode::EUR), L"");
}

// How a profit line is drawn: in the label's own font, in a smaller one in which it fits, in
// the floor's with an ellipsis, or either of the last two, as the font's widths decide.
enum class ProfitDrawn { Normal, Smaller, Ellipsis, SmallerOrEllipsis };

// The profit line as the label shows it: the font it draws in, and the widths in that font of
// the whole line (its window text) and of the text it draws; which columns of its box it inks.
struct ProfitLook {
  LONG fontHeight;
  std::wstring whole;
  std::string drawn;
  int wholeWidth;
  int drawnWidth;
  int boxWidth;
  std::vector<int> inkByColumn;
};

TEST_F(MonitorWindowTest, ProfitTextIsNeverCutSilently) {
  const LONG normal = MessageFont(layout::kLook.letterPointSize, dpi_).lfHeight;
  const LONG floor = MessageFont(layout::kLook.profitFloorPointSize, dpi_).lfHeight;
  const auto look = [this] {
    const HWND label = ProfitLabel();
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0));
    LOGFONTW logical{};
    ::GetObjectW(font, sizeof logical, &logical);
    ProfitLook seen{logical.lfHeight, TextOf(label), window_.ProfitDrawn().text, 0, 0, 0, {}};
    const HDC dc = ::GetDC(label);
    const HGDIOBJ previous = ::SelectObject(dc, font);
    const auto width = [dc](const std::wstring& text) {
      SIZE extent{};
      ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
      return static_cast<int>(extent.cx);
    };
    seen.wholeWidth = width(seen.whole);
    seen.drawnWidth = width(WideFromUtf8(seen.drawn));
    ::SelectObject(dc, previous);
    ::ReleaseDC(label, dc);

    const PrintedClient printed(label);
    seen.boxWidth = printed.Width();
    seen.inkByColumn.assign(static_cast<std::size_t>(printed.Width()), 0);
    for (int x = 0; x < printed.Width(); ++x) {
      for (int y = 0; y < printed.Height(); ++y) {
        if (printed.Pixel(x, y) != RGB(255, 255, 255)) {
          ++seen.inkByColumn[static_cast<std::size_t>(x)];
        }
      }
    }
    return seen;
  };

  using enum ProfitDrawn;
  const struct {
    double profit;
    ProfitDrawn drawn;
  } cases[] = {{0, Normal},      {-12345678, Normal},       {1e12, Smaller},
               {-1e13, Smaller}, {1e15, SmallerOrEllipsis}, {-1e15, SmallerOrEllipsis},
               {1e30, Ellipsis}, {-1e40, Ellipsis},         {-12345678, Normal}};
  for (const auto& test : cases) {
    const std::string line = ProfitLine(test.profit);
    window_.SetProfitText(line);
    window_.RepaintProfit();
    const ProfitLook seen = look();
    const std::string what = line + ": font " + std::to_string(seen.fontHeight) + ", " +
                             std::to_string(seen.wholeWidth) + " of " +
                             std::to_string(seen.boxWidth) + " px, drawn \"" + seen.drawn + "\"";
    EXPECT_EQ(seen.whole, WideFromUtf8(line)) << "the label keeps the whole line";
    // Never cut: it fits, or it is in the smallest font and ends in an ellipsis.
    EXPECT_TRUE(seen.wholeWidth <= seen.boxWidth || seen.fontHeight == floor) << what;
    // The room for it: the box less a margin at each end for the ink of its first and last.
    const int room = seen.boxWidth - 2 * layout::kLook.profitInkMarginPixels;
    EXPECT_LE(seen.drawnWidth, room) << what;
    EXPECT_GE(seen.fontHeight, normal) << what;  // heights are negative
    EXPECT_LE(seen.fontHeight, floor) << what;
    const bool cutShort = seen.drawn != line;
    EXPECT_EQ(cutShort, seen.wholeWidth > room) << what;
    if (cutShort) {
      const std::string_view drawn = seen.drawn;
      ASSERT_TRUE(drawn.ends_with(layout::kEllipsis)) << what;
      const std::string_view kept = drawn.substr(0, drawn.size() - layout::kEllipsis.size());
      EXPECT_TRUE(std::string_view(line).starts_with(kept)) << what;
      EXPECT_GE(kept.size(), std::string_view("Profit: ($1,0").size()) << what;
    }
    // What the label paints is that text: it reaches neither edge of the box.
    EXPECT_EQ(seen.inkByColumn.front(), 0) << what;
    EXPECT_EQ(seen.inkByColumn.back(), 0) << what;
    EXPECT_GT(std::count_if(seen.inkByColumn.begin(), seen.inkByColumn.end(),
                            [](int ink) { return ink > 0; }),
              seen.drawnWidth / 2)
        << what;
    switch (test.drawn) {
      case Normal:
        EXPECT_EQ(seen.fontHeight, normal) << what;
        EXPECT_LE(seen.wholeWidth, seen.boxWidth) << what;
        EXPECT_FALSE(cutShort) << what;
        break;
      case Smaller:
        EXPECT_GT(seen.fontHeight, normal) << what;
        EXPECT_LE(seen.wholeWidth, seen.boxWidth) << what;
        EXPECT_FALSE(cutShort) << what;
        break;
      case Ellipsis:
        EXPECT_EQ(seen.fontHeight, floor) << what;
        EXPECT_GT(seen.wholeWidth, seen.boxWidth) << what;
        EXPECT_TRUE(cutShort) << what;
        break;
      case SmallerOrEllipsis:
        EXPECT_GT(seen.fontHeight, normal) << what;
        break;
    }
  }
}

BOOL CALLBACK AddLightControl(HWND child, LPARAM lights) {
  wchar_t className[16] = {};
  ::GetClassNameW(child, className, 16);
  if (std::wstring_view(className) == L"Static" &&
      (::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_OWNERDRAW) {
    reinterpret_cast<std::vector<HWND>*>(lights)->push_back(child);
  }
  return TRUE;
}

// What assistive technology reads of a control: its MSAA name and description.
struct Accessible {
  std::wstring name;
  std::wstring description;
};

Accessible ReadAccessible(HWND control) {
  IAccessible* accessible = nullptr;
  if (FAILED(::AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible)))) {
    return {L"(no accessible object)", {}};
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  const auto read = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, BSTR*)) {
    BSTR text = nullptr;
    if ((accessible->*getter)(self, &text) != S_OK || text == nullptr) return std::wstring();
    std::wstring copy(text, ::SysStringLen(text));
    ::SysFreeString(text);
    return copy;
  };
  Accessible result{read(&IAccessible::get_accName), read(&IAccessible::get_accDescription)};
  accessible->Release();
  return result;
}

// Each light is a control of its own, in the order of the light rows, named by its pair,
// letter and colour and described by the age of its pair's status file once that is known.
TEST_F(MonitorWindowTest, EachLightIsNamedAndDescribedForAssistiveTechnology) {
  ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  std::vector<HWND> lights;
  ::EnumChildWindows(window_.Window(), &AddLightControl, reinterpret_cast<LPARAM>(&lights));
  ASSERT_EQ(lights.size(), LightRows().size());

  window_.SetLightColour(PairCode::GBP, 2, kRed);
  window_.SetLightColour(PairCode::EUR, 4, kGreen);
  const WriteTime written = std::chrono::system_clock::now() - std::chrono::seconds(75);
  window_.SetWriteTime(PairCode::EUR, written);
  const WriteTime before = std::chrono::system_clock::now();
  std::vector<Accessible> read;
  for (const HWND light : lights) read.push_back(ReadAccessible(light));
  const WriteTime after = std::chrono::system_clock::now();

  for (std::size_t row = 0; row < lights.size(); ++row) {
    const LightRow& light = LightRows()[row];
    const bool changed = (light.pair == PairCode::GBP && light.index == 2) ||
                         (light.pair == PairCode::EUR && light.index == 4);
    const LightColour colour =
        changed ? (light.pair == PairCode::GBP ? kRed : kGreen) : kInitialLightColour;
    const std::string_view letter = layout::PairGroup(light.pair).letters[light.index].text;
    EXPECT_EQ(read[row].name,
              WideFromUtf8(layout::LightName(PairName(light.pair), letter, colour)));

    std::vector<std::wstring> ages{L""};
    if (light.pair == PairCode::EUR) {
      ages = {WideFromUtf8(DescribeWriteTime("StatusEURUSD.csv", written, before)),
              WideFromUtf8(DescribeWriteTime("StatusEURUSD.csv", written, after))};
    }
    EXPECT_NE(std::find(ages.begin(), ages.end(), read[row].description), ages.end())
        << PairName(light.pair) << " " << letter << ": " << Utf8FromWide(read[row].description);
  }
  ::CoUninitialize();
}

// The light's object, late-bound: `property` of the object itself through IDispatch::Invoke.
std::wstring ReadLateBound(IDispatch& object, const wchar_t* property) {
  LPOLESTR name = const_cast<LPOLESTR>(property);
  DISPID member = DISPID_UNKNOWN;
  if (FAILED(object.GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &member))) {
    return L"(no such name)";
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  DISPPARAMS arguments{&self, nullptr, 1, 0};
  VARIANT result{};
  const HRESULT invoked = object.Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                        &arguments, &result, nullptr, nullptr);
  if (FAILED(invoked)) return L"(Invoke failed)";
  std::wstring text = result.vt == VT_BSTR && result.bstrVal != nullptr
                          ? std::wstring(result.bstrVal, ::SysStringLen(result.bstrVal))
                          : std::wstring();
  ::VariantClear(&result);
  return text;
}

// Each light's accessible object keeps COM's rules: one identity for every interface it
// answers, no answer for an interface it does not implement, its window through IOleWindow,
// and late-bound callers read the same name and description as early-bound ones.
TEST_F(MonitorWindowTest, EachLightsAccessibleObjectKeepsComRules) {
  ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  window_.SetWriteTime(PairCode::EUR, std::chrono::system_clock::now() - std::chrono::hours(2));
  std::vector<HWND> lights;
  ::EnumChildWindows(window_.Window(), &AddLightControl, reinterpret_cast<LPARAM>(&lights));
  ASSERT_EQ(lights.size(), LightRows().size());
  const struct {
    const IID* id;
    const char* name;
    bool answered;
  } interfaces[] = {
      {&IID_IUnknown, "IUnknown", true},
      {&IID_IDispatch, "IDispatch", true},
      {&IID_IAccessible, "IAccessible", true},
      {&IID_IOleWindow, "IOleWindow", true},
      {&IID_IEnumVARIANT, "IEnumVARIANT", false},
      {&IID_IServiceProvider, "IServiceProvider", false},
  };
  for (const HWND light : lights) {
    IAccessible* accessible = nullptr;
    ASSERT_TRUE(SUCCEEDED(::AccessibleObjectFromWindow(light, static_cast<DWORD>(OBJID_CLIENT),
                                                       IID_IAccessible,
                                                       reinterpret_cast<void**>(&accessible))));
    IUnknown* identity = nullptr;
    ASSERT_EQ(accessible->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
    for (const auto& asked : interfaces) {
      IUnknown* answer = nullptr;
      const HRESULT result =
          accessible->QueryInterface(*asked.id, reinterpret_cast<void**>(&answer));
      if (!asked.answered) {
        EXPECT_EQ(result, E_NOINTERFACE) << asked.name;
        EXPECT_EQ(answer, nullptr) << asked.name;
        if (answer != nullptr) answer->Release();
        continue;
      }
      ASSERT_EQ(result, S_OK) << asked.name;
      IUnknown* answerIdentity = nullptr;
      ASSERT_EQ(answer->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&answerIdentity)),
                S_OK);
      EXPECT_EQ(answerIdentity, identity) << asked.name;
      answerIdentity->Release();
      answer->Release();
    }
    IOleWindow* oleWindow = nullptr;
    ASSERT_EQ(accessible->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&oleWindow)),
              S_OK);
    HWND found = nullptr;
    EXPECT_EQ(oleWindow->GetWindow(&found), S_OK);
    EXPECT_EQ(found, light);
    oleWindow->Release();

    const Accessible early = ReadAccessible(light);
    EXPECT_EQ(ReadLateBound(*accessible, L"accName"), early.name);
    EXPECT_EQ(ReadLateBound(*accessible, L"accDescription"), early.description);
    identity->Release();
    accessible->Release();
  }
  ::CoUninitialize();
}

}  // namespace
}  // namespace kestrova::win32
