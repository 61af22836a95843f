/*
 * Pins the mapping between cell numbers, columns and rows, and pixel corners. Cells run down each
 * column, so the cell is column * 22 + row + 1, and 0 stands for no cell.
 */
#include "rules/BoardGeometry.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct CornerCase {
  int cell, column, row, x, y;
};

TEST(BoardGeometry, CornerCellsMapBothWays) {
  const CornerCase cases[] = {
      {1, 0, 0, 1, 1}, {22, 0, 21, 1, 631}, {23, 1, 0, 31, 1}, {550, 24, 21, 721, 631}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(CellAt(c.column, c.row), c.cell);
    EXPECT_EQ(ColumnOfCell(c.cell), c.column);
    EXPECT_EQ(RowOfCell(c.cell), c.row);
    EXPECT_EQ(CornerX(c.column), c.x);
    EXPECT_EQ(CornerY(c.row), c.y);
    EXPECT_EQ(CellOfCorner(c.x, c.y), c.cell);
  }
}

TEST(BoardGeometry, AnyPixelOfASpriteNamesItsCell) {
  EXPECT_EQ(CellOfCorner(1 + 27, 1 + 27), 1);
  EXPECT_EQ(CellOfCorner(721 + 27, 631 + 27), 550);
}

// The first corners past the far edges are 25 * 30 + 1 = 751 and 22 * 30 + 1 = 661.
TEST(BoardGeometry, CornersOffTheBoardNameNoCell) {
  for (auto [x, y] : {std::pair{-1, 1}, {1, -1}, {751, 1}, {1, 661}, {30000, -30000}}) {
    EXPECT_EQ(CellOfCorner(x, y), 0) << x << "," << y;
  }
}

}  // namespace
}  // namespace quorvane
