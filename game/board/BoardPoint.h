#pragma once

#include <QPointF>
#include <optional>

#include "rules/BoardGeometry.h"

namespace quorvane {

// The cell under a point of the visible board, for clicks and hovering. The rightmost and bottom
// four pixels of the board belong to no cell: only 0 < x < 746.67 and 0 < y < 656.67 count.
inline std::optional<int> CellUnderPointer(QPointF point) {
  constexpr double kRight = 11200.0 / 15;  // 746.67
  constexpr double kBottom = 9850.0 / 15;  // 656.67
  if (!(point.x() > 0 && point.x() < kRight && point.y() > 0 && point.y() < kBottom)) return std::nullopt;
  return CellAt(static_cast<int>(point.x()) / kCellPitch, static_cast<int>(point.y()) / kCellPitch);
}

}  // namespace quorvane
