#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "core/pair_code.h"
#include "core/pair_mark.h"
#include "core/write_time.h"

namespace kestrova::win32 {

// One tooltip a pair, over its group box, and one over the profit line, telling each pair's own
// profit (DescribeProfits). A pair's tells the age of the pair's status file, such as
// "StatusEURUSD.csv written 14:02:11, 3 min ago", worked out as it shows, after the pair's mark
// where it is not live (DescribeMarked).
class PairTooltips {
 public:
  PairTooltips() = default;
  PairTooltips(const PairTooltips&) = delete;
  PairTooltips& operator=(const PairTooltips&) = delete;

  // Creates the tooltips of `owner`'s client area, owned by it while one shows. Throws if the
  // window system refuses.
  void Create(HWND owner, HINSTANCE instance);
  // Passes one of the owner's mouse messages on to the tooltips.
  void Relay(UINT message, WPARAM wParam, LPARAM lParam) const;
  // Destroys the tooltips; the owner does so as it is destroyed.
  void Destroy();
  // Places each pair's tooltip over its group box at `dpi`.
  void Place(int dpi);
  void SetWriteTime(PairCode pair, WriteTime written);
  void SetMark(PairCode pair, const PairMark& mark);
  // The account of a monitor started with a FOLDER, named in each tooltip.
  void SetAccount(const std::string& account) { account_ = account; }
  // What the profit line's tooltip shows, in UTF-8.
  void SetProfitText(const std::string& text) { profitText_ = text; }
  // The pair's mark and the age of its status file, now; empty before either is known.
  std::wstring Description(PairCode pair) const;
  // The answer to the owner's WM_NOTIFY from the tooltips: the text of a tooltip about to show,
  // and its owner while it shows.
  LRESULT Notify(const NMHDR& header);

 private:
  HWND owner_ = nullptr;
  HWND tooltip_ = nullptr;
  std::array<std::optional<WriteTime>, kPairs.size()> writeTimes_{};  // by the pair's index
  std::array<PairMark, kPairs.size()> marks_{};  // by the pair's index; waiting from Create on
  std::string account_;
  std::string profitText_;
  std::wstring shownText_;  // the text the tooltip shows, while it shows it
};

}  // namespace kestrova::win32
