#pragma once

#include "rules/GameState.h"

namespace quorvane::testing {

// The draw R that makes floor(R * 550 + 1) pick the cell.
inline double DrawFor(int cell) {
  return (cell - 0.5) / kCellCount;
}

inline int Cell(int column, int row) {
  return CellAt(column, row);
}

// Puts a planet of the owner with the given garrison on the cell.
inline Planet& PutPlanet(GameState& s, int cell, Side owner, int ships, const char* name = "Xat") {
  Planet& p = s.Planets[cell];
  p.Name = name;
  p.Present = true;
  p.Owner = static_cast<std::uint8_t>(OwnerCode(owner));
  p.Ships = static_cast<std::int16_t>(ships);
  p.X = static_cast<std::int16_t>(CornerX(ColumnOfCell(cell)));
  p.Y = static_cast<std::int16_t>(CornerY(RowOfCell(cell)));
  return p;
}

}  // namespace quorvane::testing
