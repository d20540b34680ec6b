#pragma once

#include <chrono>

namespace kestrova::on_top {

// The least time between two keep-on-top requests made because another window covers the
// monitor. Two windows kept on top this way, each covering the other, take turns at most ten
// times a second between them; a window covered 100 ms or more after its last request is back
// on top within 100 ms.
inline constexpr std::chrono::milliseconds kRequestSpacing{200};

// The most time between two requests that leave the window covered. A window system answers
// within milliseconds, so a first retry after kRequestSpacing heals a lost or overtaken request
// at once; doubling from there, a window the monitor can never get above (a panel in a higher
// layer, a rival that re-raises itself at once) costs one request every 3.2 s, about 20 a minute
// against a 100 ms tick's 600.
inline constexpr std::chrono::milliseconds kLongestSpacing{3200};

// The least time from the last request to the next, after `unanswered` requests that have
// each left the window covered: kRequestSpacing for the first retry, as for a request after a
// change, then twice as long at each further one, up to kLongestSpacing.
constexpr std::chrono::milliseconds RequestSpacing(int unanswered) {
  std::chrono::milliseconds spacing = kRequestSpacing;
  for (int retry = 1; retry < unanswered && spacing < kLongestSpacing; ++retry) spacing *= 2;
  return spacing < kLongestSpacing ? spacing : kLongestSpacing;
}

}  // namespace kestrova::on_top
