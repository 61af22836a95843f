#pragma once

#include <string>

#include "support/RecordingViews.h"

namespace quorvane::testing {

// The draw R that makes floor(R * 550 + 1) pick the cell.
inline double DrawFor(int cell) {
  return (cell - 0.5) / kCellCount;
}

inline int Cell(int column, int row) {
  return CellAt(column, row);
}

// Puts a planet of the owner with the given garrison on the cell.
inline Planet& PutPlanetOn(GameState& s, int cell, Side owner, int ships, std::string name = "Xat") {
  PutPlanet(s, ColumnOfCell(cell), RowOfCell(cell), owner, ships, std::move(name));
  return s.Planets[cell];
}

}  // namespace quorvane::testing
