#include "shell/CreditsLoop.h"

#include <gtest/gtest.h>
#include <optional>

namespace quorvane {
namespace {

constexpr int kViewport = 209;

// The row of the text seen at viewport row y, if any.
std::optional<int> TextRowAt(const CreditsLoop& loop, int y) {
  if (y >= loop.FirstTop() && y < loop.FirstTop() + loop.BoxHeight()) return y - loop.FirstTop();
  if (loop.SecondShown() && y >= loop.SecondTop() && y < loop.SecondTop() + loop.BoxHeight())
    return y - loop.SecondTop();
  return std::nullopt;
}

TEST(CreditsLoop, FittedHeightIsTheContentsOrTheDesignedOne) {
  EXPECT_EQ(CreditsLoop::FittedHeight(kViewport, 120), kViewport);
  EXPECT_EQ(CreditsLoop::FittedHeight(kViewport, kViewport), kViewport);
  EXPECT_EQ(CreditsLoop::FittedHeight(kViewport, 731), 731);
}

TEST(CreditsLoop, StartsAtTheTopWithTheCopyHidden) {
  const CreditsLoop loop(kViewport, 731, 1);
  EXPECT_EQ(loop.FirstTop(), 0);
  EXPECT_FALSE(loop.SecondShown());
}

TEST(CreditsLoop, TallTextTheCopyFollowsOnceTheEndIsInside) {
  CreditsLoop loop(kViewport, 731, 1);
  for (int tick = 0; tick < 731 - kViewport - 1; ++tick) loop.Step();
  EXPECT_EQ(loop.FirstTop(), -521);
  EXPECT_FALSE(loop.SecondShown());
  loop.Step();  // the text's end reaches the viewport's bottom
  EXPECT_EQ(loop.FirstTop(), -522);
  EXPECT_TRUE(loop.SecondShown());
  EXPECT_EQ(loop.SecondTop(), kViewport);
  for (int tick = 0; tick < 208; ++tick) loop.Step();
  EXPECT_EQ(loop.FirstTop(), -730);
  EXPECT_EQ(loop.SecondTop(), 1);
  loop.Step();  // the text has left: it jumps back to where the copy stood
  EXPECT_EQ(loop.FirstTop(), 0);
  EXPECT_FALSE(loop.SecondShown());
}

TEST(CreditsLoop, TextThatFitsStillScrollsAndLoops) {
  CreditsLoop loop(kViewport, kViewport, 1);
  loop.Step();
  EXPECT_EQ(loop.FirstTop(), -1);
  EXPECT_TRUE(loop.SecondShown());
  EXPECT_EQ(loop.SecondTop(), 208);
  for (int tick = 1; tick < kViewport; ++tick) loop.Step();
  // Back at the top; the copy waits just below the viewport.
  EXPECT_EQ(loop.FirstTop(), 0);
  EXPECT_TRUE(loop.SecondShown());
  EXPECT_EQ(loop.SecondTop(), kViewport);
  loop.Step();
  EXPECT_EQ(loop.FirstTop(), -1);
  EXPECT_EQ(loop.SecondTop(), 208);
}

// Seen through the viewport, the text is an endless tape moving up one row per tick: every row
// shows text row (y + ticks) mod height, across the copy and the jump back alike.
TEST(CreditsLoop, ViewportShowsAnEndlessTapeWithoutSeam) {
  for (const int height : {kViewport, 210, 300, 731}) {
    CreditsLoop loop(kViewport, height, 1);
    for (int tick = 0; tick <= 3 * height; ++tick) {
      for (int y = 0; y < kViewport; ++y) {
        const std::optional<int> row = TextRowAt(loop, y);
        ASSERT_TRUE(row.has_value()) << "height " << height << " tick " << tick << " row " << y;
        ASSERT_EQ(*row, (y + tick) % height) << "height " << height << " tick " << tick << " row " << y;
      }
      loop.Step();
    }
  }
}

}  // namespace
}  // namespace quorvane
