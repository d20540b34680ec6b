#include "window/win32/pair_tooltips.h"

// After windows.h, which it needs.
#include <commctrl.h>

#include <chrono>
#include <stdexcept>

#include "core/win32_error.h"
#include "core/win32_text.h"
#include "window/layout.h"
#include "window/win32/control_rows.h"

namespace kestrova::win32 {
namespace {

// The tool of `pair` among `owner`'s tooltips.
TTTOOLINFOW Tool(HWND owner, PairCode pair) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = owner;
  tool.uId = PairIndex(pair);
  return tool;
}

}  // namespace

void PairTooltips::Create(HWND owner, HINSTANCE instance) {
  owner_ = owner;
  // Owned by the window, so that the keep-on-top request keeps it above the window.
  tooltip_ =
      ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, nullptr);
  if (tooltip_ == nullptr) win32::ThrowLastError("the window's tooltips cannot be created");
  // One tool a pair, over its group box's rectangle of the window: a group box lets the mouse
  // through to the window beneath.
  for (const PairRow& pair : kPairs) {
    TTTOOLINFOW tool = Tool(owner, pair.code);
    tool.uFlags = TTF_SUBCLASS;
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    if (!::SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
      throw std::runtime_error("the tooltip of " + std::string(pair.name) + " cannot be added");
    }
  }
}

void PairTooltips::Place(int dpi) {
  for (const layout::PairGroupRow& group : layout::kPairGroups) {
    const PixelRect placed = ToPixels(group.box, dpi);
    TTTOOLINFOW tool = Tool(owner_, group.pair);
    tool.rect = {placed.left, placed.top, placed.right, placed.bottom};
    ::SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void PairTooltips::SetWriteTime(PairCode pair, WriteTime written) {
  writeTimes_[PairIndex(pair)] = written;
}

std::wstring PairTooltips::WriteTimeText(PairCode pair) const {
  const std::optional<WriteTime>& written = writeTimes_[PairIndex(pair)];
  if (!written) return {};
  return WideFromUtf8(
      DescribeWriteTime(PairOf(pair).statusFileName, *written, std::chrono::system_clock::now()));
}

LRESULT PairTooltips::Notify(const NMHDR& header) {
  if (header.hwndFrom != tooltip_ || header.code != TTN_GETDISPINFOW ||
      header.idFrom >= kPairs.size()) {
    return 0;
  }
  // Worked out when the tooltip is about to show, so that the age is the age at that moment.
  shownText_ = WriteTimeText(kPairs[header.idFrom].code);
  auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
  info.lpszText = shownText_.data();
  return 0;
}

}  // namespace kestrova::win32
