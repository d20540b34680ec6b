// Where the window goes when the screens change, for both window systems.
#include "window/placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace kestrova::placement {
namespace {

// A 350 x 110 frame whose client area starts 28 px below its top, as a window manager gives it.
PixelRect FrameAt(int x, int y) {
  return {x, y, x + 350, y + 110};
}
PixelRect ClientOf(const PixelRect& frame) {
  return {frame.left, frame.top + 28, frame.right, frame.bottom};
}

constexpr PixelRect kWide{0, 0, 1280, 800};
constexpr PixelRect kSmall{0, 0, 640, 480};
constexpr PixelRect kRightOfSmall{640, 0, 1920, 1024};

struct Case {
  std::string_view what;
  PixelRect frame;
  std::vector<PixelRect> areas;
  std::optional<ScreenPoint> expected;
};

TEST(PlaceOnScreensTest, MovesTheWindowOnlyWhenNoneOfItsClientAreaIsOnAScreen) {
  const std::vector<Case> cases{
      {"well inside", FrameAt(100, 100), {kWide}, std::nullopt},
      {"partly off the right edge", FrameAt(1100, 100), {kWide}, std::nullopt},
      {"one client row still on screen", FrameAt(100, 800 - 29), {kWide}, std::nullopt},
      {"client area just below the edge", FrameAt(100, 800 - 28), {kWide}, ScreenPoint{100, 690}},
      {"only the title bar on screen", FrameAt(606, 490 - 20), {kSmall}, ScreenPoint{290, 370}},
      {"below a screen that shrank", FrameAt(606, 490), {kSmall}, ScreenPoint{290, 370}},
      {"left of every screen", FrameAt(-900, 50), {kWide}, ScreenPoint{0, 50}},
      {"above, and the left edge kept", FrameAt(-100, -400), {kWide}, ScreenPoint{0, 0}},
      {"to the nearer of two screens",
       FrameAt(2000, 300),
       {kSmall, kRightOfSmall},
       ScreenPoint{1570, 300}},
      {"the first of two as near",
       FrameAt(100, -300),
       {kSmall, PixelRect{0, -1000, 640, -500}},
       ScreenPoint{100, 0}},
      {"a work area smaller than the frame",
       FrameAt(900, 900),
       {PixelRect{0, 0, 300, 100}},
       ScreenPoint{0, 0}},
      {"a work area that does not start at 0",
       FrameAt(10, 10),
       {PixelRect{1280, 200, 2560, 1000}},
       ScreenPoint{1280, 200}},
      {"no screen at all", FrameAt(5000, 5000), {}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceOnScreens(c.frame, ClientOf(c.frame), c.areas), c.expected) << c.what;
  }
}

TEST(PlaceOnScreensTest, TheCaptionAloneCanKeepTheWindowWhereItIs) {
  // On Windows the caption is what must stay reachable: a frame whose caption still shows on
  // the work area stays, even with its client area below it.
  const PixelRect frame = FrameAt(100, 470);
  const PixelRect caption{frame.left, frame.top, frame.right, frame.top + 28};
  EXPECT_EQ(PlaceOnScreens(frame, caption, std::vector{kSmall}), std::nullopt);
  const PixelRect lower = FrameAt(100, 490);
  const PixelRect lowerCaption{lower.left, lower.top, lower.right, lower.top + 28};
  EXPECT_EQ(PlaceOnScreens(lower, lowerCaption, std::vector{kSmall}), (ScreenPoint{100, 370}));
}

}  // namespace
}  // namespace kestrova::placement
