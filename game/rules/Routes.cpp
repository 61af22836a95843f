#include "Routes.h"

#include <algorithm>
#include <cstdlib>

#include "FieldBounds.h"

namespace quorvane {

namespace {

// The board cell at column entry kx and row entry ky of a fleet's paths, or 0.
int PathCell(const ShipMove& fleet, int kx, int ky) {
  if (!IsSlot(kx) || !IsSlot(ky)) return 0;
  return CellOfCorner(fleet.PathX[kx], fleet.PathY[ky]);
}

}  // namespace

int RouteSteps(int from, int to) {
  // Corners on the board are at most 24 columns apart; a file's corners are kept inside the paths.
  return std::min(std::abs(from - to) / kCellPitch, kSlotCount - 1);
}

int RouteDirection(int from, int to) {
  return from > to ? 1 : (from < to ? -1 : 0);
}

void FillRouteLeg(PathEntries& path, int from, int to) {
  const int dir = RouteDirection(from, to);
  const int steps = RouteSteps(from, to);
  for (int k = 0; k <= steps; ++k) path[k] = ClampToInt16(std::abs(from - kCellPitch * k * dir));
}

void SetFleetRoute(ShipMove& fleet, int fromX, int fromY, int toX, int toY) {
  fleet.StartX = ClampToInt16(fromX);
  fleet.StartY = ClampToInt16(fromY);
  fleet.Turns = ClampToByte((std::abs(fromX - toX) + std::abs(fromY - toY)) / kCellPitch);
  fleet.LastX = static_cast<std::int16_t>(RouteSteps(fromX, toX));
  fleet.LastY = static_cast<std::int16_t>(RouteSteps(fromY, toY));
  fleet.StepX = 1;
  fleet.StepY = 1;
  fleet.EndX = ClampToInt16(toX);
  fleet.EndY = ClampToInt16(toY);
  FillRouteLeg(fleet.PathX, fromX, toX);
  FillRouteLeg(fleet.PathY, fromY, toY);
  fleet.Routed = true;
}

int FleetCell(const ShipMove& fleet) {
  if (fleet.StepX > fleet.LastX) return PathCell(fleet, fleet.LastX, fleet.StepY - 1);
  return PathCell(fleet, fleet.StepX - 1, 0);
}

FleetStep TakeFleetStep(ShipMove& fleet) {
  FleetStep step;
  step.fromCell = FleetCell(fleet);
  if (fleet.StepX > fleet.LastX) {
    // Second leg, down or up the target's column.
    if (fleet.StepY < fleet.LastY) {
      step.toCell = PathCell(fleet, fleet.LastX, fleet.StepY);
      fleet.Cell = static_cast<std::int16_t>(step.toCell);
    } else {
      step.arrived = true;
    }
    fleet.StepY = static_cast<std::int16_t>(fleet.StepY + 1);
    return step;
  }
  if (fleet.StepX == fleet.LastX && fleet.StepY == fleet.LastY + 1) {
    // No second leg: the first one ends at the target.
    step.arrived = true;
    return step;
  }
  step.toCell = PathCell(fleet, fleet.StepX, 0);
  fleet.Cell = static_cast<std::int16_t>(step.toCell);
  fleet.StepX = static_cast<std::int16_t>(fleet.StepX + 1);
  return step;
}

int RemainingTurns(const ShipMove& fleet) {
  return fleet.Turns - fleet.StepY - fleet.StepX + 1;
}

}  // namespace quorvane
