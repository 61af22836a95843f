#pragma once

namespace quorvane {

inline constexpr int kColumns = 25;
inline constexpr int kRows = 22;
inline constexpr int kCellCount = kColumns * kRows;  // cells 1..550
inline constexpr int kSlotCount = kCellCount + 1;    // every per-cell array is indexed 0..550
inline constexpr int kCellPitch = 30;
inline constexpr int kSpriteSize = 28;
inline constexpr int kBoardWidth = 751;
inline constexpr int kBoardHeight = 661;

constexpr bool IsBoardCell(int cell) {
  return cell >= 1 && cell <= kCellCount;
}
constexpr bool IsSlot(int index) {
  return index >= 0 && index < kSlotCount;
}

constexpr int CellAt(int column, int row) {
  return column * kRows + row + 1;
}
constexpr int ColumnOfCell(int cell) {
  return (cell - 1) / kRows;
}
constexpr int RowOfCell(int cell) {
  return (cell - 1) % kRows;
}

constexpr int CornerX(int column) {
  return 1 + kCellPitch * column;
}
constexpr int CornerY(int row) {
  return 1 + kCellPitch * row;
}

// Floor division, so that a corner left of or above the board maps to a negative column or row.
constexpr int ColumnOfX(int x) {
  return x >= 0 ? x / kCellPitch : -((-x + kCellPitch - 1) / kCellPitch);
}
constexpr int RowOfY(int y) {
  return ColumnOfX(y);
}

// The cell under a pixel corner, or 0 when the corner lies off the board.
constexpr int CellOfCorner(int x, int y) {
  const int column = ColumnOfX(x);
  const int row = RowOfY(y);
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return 0;
  return CellAt(column, row);
}

}  // namespace quorvane
