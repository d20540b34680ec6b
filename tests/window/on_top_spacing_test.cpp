/*
 * Pins RequestSpacing down by exact values at chosen counts, by a sweep over counts 0 to 63 for
 * bounds and order, and by checks at compile time.
 */
#include "window/on_top_spacing.h"

#include <gtest/gtest.h>

#include <chrono>

namespace kestrova::on_top {
namespace {

using std::chrono::milliseconds;

TEST(RequestSpacing, DoublesFromTheShortestUpToTheLongest) {
  // Counts 0 and 1 both give the shortest spacing; doubling starts at 2, so 4 gives 8 times it and
  // 5 is already at the cap. The huge count 1 << 30 must also give the cap, where unbounded
  // doubling would overflow.
  const struct {
    int unanswered;
    milliseconds spacing;
  } cases[] = {{0, kRequestSpacing},     {1, kRequestSpacing},     {2, 2 * kRequestSpacing},
               {3, 4 * kRequestSpacing}, {4, 8 * kRequestSpacing}, {5, kLongestSpacing},
               {6, kLongestSpacing},     {100, kLongestSpacing},   {1 << 30, kLongestSpacing}};
  for (const auto& c : cases) {
    EXPECT_EQ(RequestSpacing(c.unanswered), c.spacing) << c.unanswered << " unanswered";
  }
}

TEST(RequestSpacing, NeverShorterThanTheShortestNorLongerThanTheLongest) {
  // The first pass compares the spacing for 0 with itself; the order check starts to tell at 1.
  milliseconds previous = RequestSpacing(0);
  for (int unanswered = 0; unanswered < 64; ++unanswered) {
    const milliseconds spacing = RequestSpacing(unanswered);
    EXPECT_GE(spacing, kRequestSpacing);
    EXPECT_LE(spacing, kLongestSpacing);
    EXPECT_GE(spacing, previous) << "shorter after more unanswered requests: " << unanswered;
    previous = spacing;
  }
}

static_assert(kRequestSpacing < kLongestSpacing);
// Compiles only while RequestSpacing is constexpr.
static_assert(RequestSpacing(5) == kLongestSpacing, "the longest is reached from the shortest");

}  // namespace
}  // namespace kestrova::on_top
