#pragma once

#include "GameState.h"

namespace quorvane {

// Route arithmetic shared by every side's fleets. A route is L-shaped: first along the source's row
// to the target's column, then along the target's column to the target's row; positions are pixel
// corners, one cell is 30 pixels.

// Cell steps of one leg, floor(|from - to| / 30), bounded to the last entry of a path array.
int RouteSteps(int from, int to);
// +1 when from > to, 0 when equal, -1 when from < to.
int RouteDirection(int from, int to);
// The leg's pixel coordinates path[k] = |from - 30 k dir| for k = 0..RouteSteps(from, to).
void FillRouteLeg(PathEntries& path, int from, int to);

// Gives a fleet its route from the source corner to the target corner and puts it on its first
// step: Start, End, Turns, LastX, LastY, PathX, PathY, StepX = StepY = 1, Routed.
void SetFleetRoute(ShipMove& fleet, int fromX, int fromY, int toX, int toY);

// One step of a fleet along its route, the same for every side. Cells are 0 where the route leaves
// the board or the path arrays (only a file can make it so).
struct FleetStep {
  bool arrived = false;  // the step reaches the target: the arrival takes the place of the step
  int fromCell = 0;      // the cell the fleet leaves
  int toCell = 0;        // the cell it enters, 0 on arrival
};
// Advances StepX or StepY and Cell; the caller draws, and resolves an arrival.
FleetStep TakeFleetStep(ShipMove& fleet);
// The cell a fleet under way stands on, the one its next step leaves (0 off the board).
int FleetCell(const ShipMove& fleet);

// The turns a fleet under way still shows as remaining: Turns - StepY - StepX + 1.
int RemainingTurns(const ShipMove& fleet);

}  // namespace quorvane
