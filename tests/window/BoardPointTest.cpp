#include "board/BoardPoint.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace quorvane {
namespace {

// The game window and the editor hit-test their boards, for hovering and presses, with this one
// function.
TEST(CellUnderPointerTest, CountsOnlyInsideThePointerArea) {
  const std::pair<QPointF, std::optional<int>> cases[] = {
      {{1, 1}, 1},
      {{29.9, 30}, 2},
      {{30, 1}, 23},
      {{746, 656}, 550},
      {{746.6, 656.6}, 550},
      {{0, 5}, std::nullopt},
      {{5, 0}, std::nullopt},
      {{746.7, 5}, std::nullopt},
      {{747, 5}, std::nullopt},
      {{750, 5}, std::nullopt},
      {{5, 657}, std::nullopt},
      {{5, 660}, std::nullopt},
      {{-3, 5}, std::nullopt},
  };
  for (const auto& [position, cell] : cases) {
    EXPECT_EQ(CellUnderPointer(position), cell) << position.x() << "," << position.y();
  }
}

}  // namespace
}  // namespace quorvane
