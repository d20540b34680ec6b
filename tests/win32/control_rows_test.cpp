// The labels' boxes, grown to hold a line of their font.

#include <windows.h>

#include <gtest/gtest.h>

#include "window/win32/control_rows.h"

namespace kestrova::win32 {
namespace {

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

}  // namespace
}  // namespace kestrova::win32
