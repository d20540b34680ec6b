#include "window/win32/pair_tooltips.h"

// After windows.h, which it needs.
#include <commctrl.h>
#include <windowsx.h>

#include <chrono>
#include <stdexcept>

#include "core/win32/error.h"
#include "core/win32/text.h"
#include "window/layout.h"
#include "window/light_name.h"
#include "window/win32/control_rows.h"

namespace kestrova::win32 {
namespace {

// The tools among `owner`'s tooltips: one a pair, by its index, then the profit line's.
constexpr UINT_PTR kProfitTool = kPairs.size();

TTTOOLINFOW Tool(HWND owner, UINT_PTR id) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = owner;
  tool.uId = id;
  return tool;
}

}  // namespace

void PairTooltips::Create(HWND owner, HINSTANCE instance) {
  owner_ = owner;
  marks_.fill({PairCondition::Waiting, {}, {}});
  // Owned by the window only while it shows (TTN_SHOW to TTN_POP): an owned window is moved
  // with its owner on every keep-on-top request, which would double the request's cost in
  // every idle tick; while it shows, that keeps it above the window.
  tooltip_ =
      ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (tooltip_ == nullptr) win32::ThrowLastError("the window's tooltips cannot be created");
  // One tool a pair, over its group box's rectangle of the window: a group box lets the mouse
  // through to the window beneath, which relays it (Relay). Not TTF_SUBCLASS: a subclassed
  // window looks its subclass up in the server for each of its messages, the keep-on-top
  // request's three in every idle tick among them.
  for (UINT_PTR id = 0; id <= kProfitTool; ++id) {
    TTTOOLINFOW tool = Tool(owner, id);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    if (!::SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
      throw std::runtime_error("the window's tooltips cannot be added");
    }
  }
}

void PairTooltips::Place(int dpi) {
  const auto place = [this, dpi](UINT_PTR id, const layout::TwipRect& box) {
    const PixelRect placed = ToPixels(box, dpi);
    TTTOOLINFOW tool = Tool(owner_, id);
    tool.rect = {placed.left, placed.top, placed.right, placed.bottom};
    ::SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  };
  for (const layout::PairGroupRow& group : layout::kPairGroups) {
    place(PairIndex(group.pair), group.box);
  }
  place(kProfitTool, layout::kProfitLabel.box);
}

void PairTooltips::SetWriteTime(PairCode pair, WriteTime written) {
  writeTimes_[PairIndex(pair)] = written;
}

void PairTooltips::SetMark(PairCode pair, const PairMark& mark) {
  marks_[PairIndex(pair)] = mark;
}

std::wstring PairTooltips::Description(PairCode pair) const {
  return WideFromUtf8(
      layout::DescribePair(pair, marks_[PairIndex(pair)], writeTimes_[PairIndex(pair)], account_));
}

void PairTooltips::Relay(UINT message, WPARAM wParam, LPARAM lParam) const {
  const DWORD position = ::GetMessagePos();
  MSG relayed{owner_,
              message,
              wParam,
              lParam,
              static_cast<DWORD>(::GetMessageTime()),
              {GET_X_LPARAM(position), GET_Y_LPARAM(position)}};
  ::SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

void PairTooltips::Destroy() {
  if (tooltip_ != nullptr) ::DestroyWindow(tooltip_);
  tooltip_ = nullptr;
}

LRESULT PairTooltips::Notify(const NMHDR& header) {
  if (header.hwndFrom != tooltip_ || header.idFrom > kProfitTool) return 0;
  switch (header.code) {
    case TTN_SHOW:
      ::SetWindowLongPtrW(tooltip_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner_));
      return 0;  // shown where the tooltip puts itself
    case TTN_POP:
      ::SetWindowLongPtrW(tooltip_, GWLP_HWNDPARENT, 0);
      return 0;
    case TTN_GETDISPINFOW: {
      // Worked out when the tooltip is about to show, so that the age is the age at that moment.
      shownText_ = header.idFrom == kProfitTool ? WideFromUtf8(profitText_)
                                                : Description(kPairs[header.idFrom].code);
      auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
      info.lpszText = shownText_.data();
      return 0;
    }
    default:
      return 0;
  }
}

}  // namespace kestrova::win32
